/*
 * Collects, per picture number, the places whose event commands show, move or erase that picture.
 * The constructor walks the database's common events, then the troops' battle pages, then each
 * MapNNNN.lmu in the game folder, passing every command list through addCommands, which files the
 * place under the command's first parameter in m_places. The remaining methods only read that map:
 * placesOf and isUsed look a number up, withoutCommonEvent copies it minus one common event, and
 * freeNumbers searches it for gaps.
 */
#include "game/PictureUsage.h"

#include "game/EventCommand.h"
#include "game/EventPages.h"
#include "game/GameDatabaseError.h"
#include "game/LcfFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

bool isPictureCommand(const EventCommand &command)
{
    return command.code == EventCode::kShowPicture || command.code == EventCode::kMovePicture ||
           command.code == EventCode::kErasePicture;
}

QString commonEventPlace(int id)
{
    return QCoreApplication::translate("PictureUsage", "Gemeinsames Ereignis %1").arg(id);
}

} // namespace

PictureUsage::PictureUsage(const GameDatabase &database, const QString &gameFolder)
{
    const ChunkScanner scanner(database.bytes());
    const std::vector<CommonEventInfo> &events = database.commonEvents();
    // The records and commonEvents() are indexed alike here, so events[index].id names the place
    // of records[index].
    const std::vector<LcfRecord> &records = database.commonEventList().records;
    for (std::size_t index = 0; index < records.size(); ++index) {
        // A common event without a commands field adds no place.
        if (const LcfChunk *commands = records[index].field(CommonEventField::kCommands))
            addCommands(EventCommandList::decode(scanner.inside(*commands)),
                        commonEventPlace(events[index].id));
    }
    // Only the chunks at the top level after the header are scanned for the troops.
    ChunkScanner top(database.bytes(), LcfDatabase::kHeader.size(), database.bytes().size());
    for (const LcfChunk &chunk : top.chunksToEnd()) {
        if (chunk.id == LcfDatabase::kTroops)
            addPages(top.inside(chunk), LcfDatabase::kTroopPages, LcfDatabase::kTroopPageCommands,
                     QCoreApplication::translate("PictureUsage", "Trupp %1"));
    }
    // With an empty folder no maps are read.
    if (gameFolder.isEmpty())
        return;
    const QDir folder(gameFolder);
    // Case is ignored, so MAP0012.LMU counts too; the captured digits become the map number
    // through toInt, so Map0012.lmu is reported as map 12.
    static const QRegularExpression mapName(QStringLiteral("^Map(\\d+)\\.lmu$"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = mapName.match(name);
        QFile file(folder.filePath(name));
        // Other files and maps that cannot be opened are skipped without error.
        if (!match.hasMatch() || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // A map refused with GameDatabaseError is passed over, so one damaged map never stops the
        // reading of the others.
        try {
            // Only %1 is filled with the map number here; %2 is left for addPages to fill with the
            // event's id.
            for (const ChunkScanner &events : EventPages::ofMap(bytes))
                addPages(events, LcfMap::kEventPages, LcfMap::kPageCommands,
                         QCoreApplication::translate("PictureUsage", "Karte %1, Ereignis %2")
                             .arg(match.captured(1).toInt()));
        } catch (const GameDatabaseError &) {
        }
    }
}

void PictureUsage::addCommands(const std::vector<EventCommand> &commands, const QString &place)
{
    for (const EventCommand &command : commands) {
        // The first parameter is the picture number, so picture commands without parameters cannot
        // be filed.
        if (!isPictureCommand(command) || command.parameters.empty())
            continue;
        // operator[] creates an empty list for a number met the first time; a place is added once,
        // however many of its commands use the number.
        QStringList &places = m_places[command.parameters.front()];
        if (!places.contains(place))
            places << place;
    }
}

void PictureUsage::addPages(ChunkScanner list, quint32 pagesField, quint32 commandsField,
                            const QString &placeFormat)
{
    // The entry id fills the next open placeholder, so "Trupp %1" becomes "Trupp 2" for the pages
    // of troop 2.
    EventPages::forEach(list, pagesField, commandsField,
                        [&](quint32 entryId, const std::vector<EventCommand> &commands) {
                            addCommands(commands, placeFormat.arg(entryId));
                        });
}

PictureUsage PictureUsage::withoutCommonEvent(int id) const
{
    const QString place = commonEventPlace(id);
    PictureUsage usage;
    // A number used by nothing but that common event is dropped entirely, so isUsed turns false
    // for it.
    for (const auto &[number, places] : m_places) {
        QStringList others = places;
        others.removeAll(place);
        if (!others.isEmpty())
            usage.m_places[number] = others;
    }
    return usage;
}

QStringList PictureUsage::placesOf(int number) const
{
    const auto found = m_places.find(number);
    return found == m_places.end() ? QStringList() : found->second;
}

std::vector<int> PictureUsage::freeNumbers(int count, int highest,
                                           const std::set<int> &taken) const
{
    std::vector<int> numbers;
    // Counts up from 1 and stops at highest or once count numbers are found: with 1 and 3 used,
    // count 2 and highest 5 give 2 and 4.
    for (int number = 1; number <= highest && int(numbers.size()) < count; ++number) {
        if (!isUsed(number) && !taken.contains(number))
            numbers.push_back(number);
    }
    return numbers;
}

PictureLimit pictureLimit(GameEngine engine)
{
    switch (engine) {
    case GameEngine::Rpg2000:
        return {20, 50};
    case GameEngine::Rpg2003:
        return {40, 50};
    case GameEngine::Rpg2003Layout112:
        return {1000, 1000};
    }
    // Reached only for a value outside the enumerators; both limits are then 0.
    return {};
}
