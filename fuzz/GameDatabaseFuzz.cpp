#include "FuzzSupport.h"
#include "game/CommonEventSplice.h"
#include "game/GameDatabase.h"
#include "game/GameDatabaseError.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace {

std::optional<GameDatabase> read(const QByteArray &bytes)
{
    try {
        return GameDatabase::fromBytes(bytes);
    } catch (const GameDatabaseError &) {
        return std::nullopt;
    }
}

// Everything of the database outside the chunk of the common events.
QByteArray outsideCommonEvents(const GameDatabase &database)
{
    const LcfChunk &chunk = database.commonEventChunk();
    return database.bytes().first(chunk.start) + database.bytes().sliced(chunk.end);
}

} // namespace

// Any bytes are refused or read; a database that reads takes a new common event, and the
// result reads again with one event more, every byte outside the common events unchanged; the
// same event written over it gives the same bytes once more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Over the fuzzer's own buffer, so that a read past its end is caught.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<GameDatabase> database = read(bytes);
    if (!database)
        return 0;

    const int id = int(database->commonEvents().size()) + 1;
    const QByteArray event = CommonEventSplice::encodeEvent(
        id, "Abspann", CommonEventSplice::kTriggerCall, {{11110, 0, "abspann01", {1, 0, 160}}});
    const QByteArray appended = CommonEventSplice::splice(*database, id, event);
    const std::optional<GameDatabase> grown = read(appended);
    require(grown.has_value(), "die Datenbank mit dem neuen Ereignis lässt sich lesen");
    require(int(grown->commonEvents().size()) == id, "das Ereignis kommt ans Ende");
    require(grown->commonEvents().back().nameBytes == "Abspann", "das Ereignis ist zu finden");
    require(outsideCommonEvents(*grown) == outsideCommonEvents(*database),
            "außerhalb der gemeinsamen Ereignisse bleibt jedes Byte");
    require(CommonEventSplice::splice(*grown, id, event) == appended,
            "dasselbe Ereignis an seiner Stelle ergibt dieselben Bytes");
    return 0;
}
