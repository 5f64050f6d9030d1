#include "game/EngineDetection.h"

#include "game/ChunkScanner.h"
#include "game/GameDatabaseError.h"

#include <algorithm>

namespace {

// Beyond these counts RPG Maker 2003 reads the parameters of the 1.12 release.
constexpr qsizetype kShowPictureBefore112 = 16;
constexpr qsizetype kMovePictureBefore112 = 17;
constexpr qsizetype kErasePictureBefore112 = 1;

constexpr quint32 kMapEvents = 0x51;
constexpr quint32 kMapEventPages = 0x05;
constexpr quint32 kMapPageCommands = 0x34;

const QByteArray kMapHeader = QByteArrayLiteral("\x0ALcfMapUnit");

} // namespace

namespace EngineDetection {

bool hasLayout112(const EventCommand &command)
{
    const auto count = qsizetype(command.parameters.size());
    switch (command.code) {
    case EventCode::kShowPicture:
        return count > kShowPictureBefore112;
    case EventCode::kMovePicture:
        return count > kMovePictureBefore112;
    case EventCode::kErasePicture:
        return count > kErasePictureBefore112;
    default:
        return false;
    }
}

bool hasLayout112(const std::vector<EventCommand> &commands)
{
    return std::any_of(commands.cbegin(), commands.cend(),
                       [](const EventCommand &command) { return hasLayout112(command); });
}

bool pagesHaveLayout112(ChunkScanner list, quint32 pagesField, quint32 commandsField)
{
    // Every list is read to its end, so that damage is refused wherever it lies.
    bool found = false;
    for (const LcfRecord &entry : list.list().records) {
        const LcfChunk *pages = entry.field(pagesField);
        if (!pages)
            continue;
        for (const LcfRecord &page : list.inside(*pages).list().records) {
            if (const LcfChunk *commands = page.field(commandsField))
                found = hasLayout112(EventCommandList::decode(list.inside(*commands))) || found;
        }
    }
    return found;
}

bool mapHasLayout112(QByteArrayView mapFile)
{
    try {
        ChunkScanner scanner(mapFile);
        scanner.expect(kMapHeader, QString());
        for (const LcfChunk &chunk : scanner.fields()) {
            if (chunk.id == kMapEvents)
                return pagesHaveLayout112(scanner.inside(chunk), kMapEventPages, kMapPageCommands);
        }
    } catch (const GameDatabaseError &) {
    }
    return false;
}

} // namespace EngineDetection
