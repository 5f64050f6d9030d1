#include "game/PictureUsage.h"

#include "game/EventCommand.h"
#include "game/GameDatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

constexpr quint32 kTroops = 0x0F;
constexpr quint32 kTroopPages = 0x0B;
constexpr quint32 kTroopPageCommands = 0x0C;
constexpr quint32 kMapEvents = 0x51;
constexpr quint32 kMapEventPages = 0x05;
constexpr quint32 kMapPageCommands = 0x34;

const QByteArray kDatabaseHeader = QByteArrayLiteral("\x0BLcfDataBase");
const QByteArray kMapHeader = QByteArrayLiteral("\x0ALcfMapUnit");

bool isPictureCommand(const EventCommand &command)
{
    return command.code == EventCode::kShowPicture || command.code == EventCode::kMovePicture ||
           command.code == EventCode::kErasePicture;
}

} // namespace

PictureUsage::PictureUsage(const GameDatabase &database, const QString &gameFolder)
{
    const ChunkScanner scanner(database.bytes());
    const std::vector<CommonEventInfo> &events = database.commonEvents();
    const std::vector<LcfRecord> &records = database.commonEventList().records;
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (const LcfChunk *commands = records[index].field(CommonEventField::kCommands))
            addCommands(EventCommandList::decode(scanner.inside(*commands)),
                        QCoreApplication::translate("PictureUsage", "Gemeinsames Ereignis %1")
                            .arg(events[index].id));
    }
    ChunkScanner top(database.bytes(), kDatabaseHeader.size(), database.bytes().size());
    for (const LcfChunk &chunk : top.chunksToEnd()) {
        if (chunk.id == kTroops)
            addPages(top.inside(chunk), kTroopPages, kTroopPageCommands,
                     QCoreApplication::translate("PictureUsage", "Trupp %1"));
    }
    if (gameFolder.isEmpty())
        return;
    const QDir folder(gameFolder);
    static const QRegularExpression mapName(QStringLiteral("^Map(\\d+)\\.lmu$"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = mapName.match(name);
        QFile file(folder.filePath(name));
        if (!match.hasMatch() || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        try {
            ChunkScanner map(bytes);
            map.expect(kMapHeader, QString());
            for (const LcfChunk &chunk : map.fields()) {
                if (chunk.id == kMapEvents)
                    addPages(map.inside(chunk), kMapEventPages, kMapPageCommands,
                             QCoreApplication::translate("PictureUsage", "Karte %1, Ereignis %2")
                                 .arg(match.captured(1).toInt()));
            }
        } catch (const GameDatabaseError &) {
        }
    }
}

void PictureUsage::addCommands(const std::vector<EventCommand> &commands, const QString &place)
{
    for (const EventCommand &command : commands) {
        if (!isPictureCommand(command) || command.parameters.empty())
            continue;
        QStringList &places = m_places[command.parameters.front()];
        if (!places.contains(place))
            places << place;
    }
}

void PictureUsage::addPages(ChunkScanner list, quint32 pagesField, quint32 commandsField,
                            const QString &placeFormat)
{
    for (const LcfRecord &entry : list.list().records) {
        const LcfChunk *pages = entry.field(pagesField);
        if (!pages)
            continue;
        for (const LcfRecord &page : list.inside(*pages).list().records) {
            if (const LcfChunk *commands = page.field(commandsField))
                addCommands(EventCommandList::decode(list.inside(*commands)),
                            placeFormat.arg(entry.id));
        }
    }
}

QStringList PictureUsage::placesOf(int number) const
{
    const auto found = m_places.find(number);
    return found == m_places.end() ? QStringList() : found->second;
}

std::vector<int> PictureUsage::freeNumbers(int count, const std::set<int> &taken) const
{
    std::vector<int> numbers;
    for (int number = 1; int(numbers.size()) < count; ++number) {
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
    return {};
}
