/*
 * Reads an RPG_RT.ldb into memory and keeps its bytes, its common-event chunk and a summary of
 * each common event. fileIn finds the file, and open reads it whole and hands it to fromBytes.
 * fromBytes checks the header, that each top-level chunk appears once, and that the system and
 * common-event chunks exist. The engine comes from the system data's engine id and is raised to
 * the 1.12 layout by the common events or the troops; open also looks at the map files. Damage
 * found on the way throws GameDatabaseError.
 */
#include "game/GameDatabase.h"

#include "core/AnsiCodec.h"
#include "core/Errors.h"
#include "core/FileAccess.h"
#include "game/EngineDetection.h"
#include "game/EventCommand.h"
#include "game/GameDatabaseError.h"
#include "game/LcfFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

namespace {

// Top-level chunk ids must be unique; a repeated id is refused with the byte offset of its second
// occurrence.
void checkUnique(const std::vector<LcfChunk> &chunks)
{
    QSet<quint32> seen;
    for (const LcfChunk &chunk : chunks) {
        if (seen.contains(chunk.id))
            throw GameDatabaseError::damaged(
                QCoreApplication::translate("GameDatabase",
                                            "der Block %1 kommt bei Byte %2 ein zweites Mal vor")
                    .arg(chunkIdText(chunk.id))
                    .arg(chunk.start));
        seen.insert(chunk.id);
    }
}

// Returns the first chunk with that id; in fromBytes checkUnique has already made it the only one.
const LcfChunk &requiredChunk(const std::vector<LcfChunk> &chunks, quint32 id, const QString &what)
{
    for (const LcfChunk &chunk : chunks) {
        if (chunk.id == id)
            return chunk;
    }
    throw GameDatabaseError::damaged(
        QCoreApplication::translate("GameDatabase", "der Block %1 (%2) fehlt")
            .arg(chunkIdText(id), what));
}

bool isRpg2003(const ChunkScanner &scanner, const LcfChunk &system)
{
    ChunkScanner fields = scanner.inside(system);
    bool rpg2003 = false;
    // Without an engine-id field the database counts as RPG Maker 2000, and where there are
    // several such fields the last one decides.
    for (const LcfChunk &field : fields.fields()) {
        if (field.id == LcfDatabase::kSystemEngineId)
            rpg2003 = scanner.numberIn(field) == LcfDatabase::kRpg2003EngineId;
    }
    // The fields must fill the system chunk exactly to its end.
    fields.expectEnd(QCoreApplication::translate("GameDatabase", "den Systemdaten"));
    return rpg2003;
}

// The commands of a common event, whose size field must give their exact length.
std::vector<EventCommand> commandsOf(const ChunkScanner &scanner, const LcfRecord &event)
{
    const LcfChunk *commands = event.field(CommonEventField::kCommands);
    const LcfChunk *size = event.field(CommonEventField::kCommandsSize);
    // A missing commands field counts as zero bytes, so a size field must then say 0. A size of 12
    // against 10 actual bytes is refused.
    const qsizetype length = commands ? commands->end - commands->dataStart : 0;
    if (size && scanner.numberIn(*size) != quint64(length))
        throw GameDatabaseError::damaged(
            QCoreApplication::translate(
                "GameDatabase",
                "beim gemeinsamen Ereignis %1 stimmt die angegebene Länge der Befehle "
                "(%2 Bytes) nicht mit der tatsächlichen (%3 Bytes) überein")
                .arg(event.id)
                .arg(scanner.numberIn(*size))
                .arg(length));
    if (!commands)
        return {};
    return EventCommandList::decode(scanner.inside(*commands));
}

bool mapsHaveLayout112(const QDir &folder)
{
    // Maps are tried in name order, and the first one holding a 1.12 command ends the search;
    // files that do not open are skipped.
    const QStringList maps =
        folder.entryList({QStringLiteral("Map*.lmu")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : maps) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly) && EngineDetection::mapHasLayout112(file.readAll()))
            return true;
    }
    return false;
}

QByteArray readWhole(const QString &fileName)
{
    try {
        const std::unique_ptr<QFile> file = FileAccess::openForReading(fileName);
        QByteArray bytes = file->readAll();
        // A database cut short at a chunk's end would still read, and the splice would write it
        // back shortened.
        if (file->error() != QFileDevice::NoError || bytes.size() != file->size())
            throw FileError(FileErrorKind::ReadPastEnd);
        return bytes;
    } catch (const FileError &error) {
        // Every file error is turned into a GameDatabaseError that names the shown path.
        throw GameDatabaseError(
            QCoreApplication::translate("GameDatabase",
                                        "Die Spieldatenbank „%1“ lässt sich nicht lesen: %2")
                .arg(shownPath(fileName), error.message()));
    }
}

} // namespace

QString GameDatabase::fileIn(const QString &gameFolder)
{
    const QDir folder(gameFolder);
    // An empty folder name is refused before QDir would take it as the current directory.
    if (gameFolder.isEmpty() || !folder.exists())
        throw GameDatabaseError(
            QCoreApplication::translate("GameDatabase", "Den Spielordner „%1“ gibt es nicht")
                .arg(shownPath(gameFolder)));
    // Games copied from Windows may spell the name in any case.
    const QStringList found = folder.entryList({kFileName}, QDir::Files);
    if (found.isEmpty())
        throw GameDatabaseError(
            QCoreApplication::translate(
                "GameDatabase",
                "Im Ordner „%1“ liegt keine Spieldatenbank „%2“. Bitte den Ordner des "
                "Spiels wählen, in dem RPG_RT.ldb und RPG_RT.lmt liegen")
                .arg(shownPath(gameFolder), kFileName));
    // The exact spelling is preferred; otherwise the first match is used.
    return folder.filePath(found.contains(kFileName) ? kFileName : found.first());
}

GameDatabase GameDatabase::open(const QString &gameFolder)
{
    GameDatabase database = fromBytes(readWhole(fileIn(gameFolder)));
    // Maps are read only here, and only for an RPG Maker 2003 database that its own commands did
    // not already mark as 1.12.
    if (database.m_engine == GameEngine::Rpg2003 && mapsHaveLayout112(QDir(gameFolder)))
        database.m_engine = GameEngine::Rpg2003Layout112;
    return database;
}

GameDatabase GameDatabase::fromBytes(QByteArray bytes)
{
    GameDatabase database;
    database.m_bytes = std::move(bytes);
    // The scanner reads m_bytes, the copy the database keeps, and not the moved-from argument.
    ChunkScanner scanner(database.m_bytes);
    scanner.expect(LcfDatabase::kHeader,
                   QCoreApplication::translate("GameDatabase",
                                               "sie beginnt nicht mit der Kennung „LcfDataBase“"));
    const std::vector<LcfChunk> chunks = scanner.chunksToEnd();
    checkUnique(chunks);
    const bool rpg2003 = isRpg2003(
        scanner, requiredChunk(chunks, LcfDatabase::kSystem,
                               QCoreApplication::translate("GameDatabase", "Systemdaten")));
    database.m_commonEventChunk =
        requiredChunk(chunks, LcfDatabase::kCommonEvents,
                      QCoreApplication::translate("GameDatabase", "gemeinsame Ereignisse"));
    // The common events are read and checked before the troops.
    bool layout112 = database.readCommonEvents(scanner);
    for (const LcfChunk &chunk : chunks) {
        // Troops are optional; when they are present every page is decoded, so a damaged troop is
        // refused even after a 1.12 command was found.
        if (chunk.id == LcfDatabase::kTroops &&
            EngineDetection::pagesHaveLayout112(scanner.inside(chunk), LcfDatabase::kTroopPages,
                                                LcfDatabase::kTroopPageCommands))
            layout112 = true;
    }
    // An RPG Maker 2000 database stays Rpg2000 whatever its commands hold.
    database.m_engine = !rpg2003    ? GameEngine::Rpg2000
                        : layout112 ? GameEngine::Rpg2003Layout112
                                    : GameEngine::Rpg2003;
    return database;
}

bool GameDatabase::readCommonEvents(const ChunkScanner &scanner)
{
    bool layout112 = false;
    m_commonEventList = scanner.inside(m_commonEventChunk).list();
    for (const LcfRecord &record : m_commonEventList.records) {
        // RPG Maker finds a common event by its place in the list, so the ids must count up.
        const int id = int(m_commonEvents.size()) + 1;
        if (record.id != quint32(id))
            throw GameDatabaseError::damaged(
                QCoreApplication::translate(
                    "GameDatabase", "das %1. gemeinsame Ereignis trägt die Nummer %2 statt %1")
                    .arg(id)
                    .arg(record.id));
        const std::vector<EventCommand> commands = commandsOf(scanner, record);
        layout112 = layout112 || EngineDetection::hasLayout112(commands);
        CommonEventInfo event;
        event.id = id;
        if (const LcfChunk *name = record.field(CommonEventField::kName))
            event.nameBytes = scanner.bytesOf(*name).toByteArray();
        event.name = AnsiCodec::decode(event.nameBytes);
        if (const LcfChunk *trigger = record.field(CommonEventField::kTrigger))
            event.trigger = int(scanner.numberIn(*trigger));
        event.commandCount = int(commands.size());
        m_commonEvents.push_back(std::move(event));
    }
    return layout112;
}

std::optional<int> GameDatabase::commonEventId(const QByteArray &nameBytes) const
{
    for (const CommonEventInfo &event : m_commonEvents) {
        // The bytes are compared exactly, so the caller must pass the name in the game's code
        // page. The first match, which is the lowest id, wins.
        if (event.nameBytes == nameBytes)
            return event.id;
    }
    return std::nullopt;
}
