/*
 * Tells a project written by the English 1.12 release of RPG Maker 2003 from one written by an
 * earlier release by counting the parameters of its picture commands. It checks one command, a
 * command list, the pages of troops or map events walked through EventPages, and a whole map file.
 * Damage in a map file gives false rather than an error.
 */
#include "game/EngineDetection.h"

#include "game/EventPages.h"
#include "game/GameDatabaseError.h"
#include "game/LcfFileFormat.h"

#include <algorithm>

namespace {

// Beyond these counts RPG Maker 2003 reads the parameters of the 1.12 release.
constexpr qsizetype kShowPictureBefore112 = 16;
constexpr qsizetype kMovePictureBefore112 = 17;
constexpr qsizetype kErasePictureBefore112 = 1;

} // namespace

namespace EngineDetection {

bool hasLayout112(const EventCommand &command)
{
    const auto count = qsizetype(command.parameters.size());
    switch (command.code) {
    case EventCode::kShowPicture:
        // For example, the encoder's 1.12 Show Picture has 14 shared parameters, then 1, then 12
        // unused ones, then 3, which is 30 in all and well above 16.
        return count > kShowPictureBefore112;
    case EventCode::kMovePicture:
        return count > kMovePictureBefore112;
    case EventCode::kErasePicture:
        // The 1.12 Erase Picture carries a range of three parameters, while earlier releases write
        // just the picture number.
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
    bool found = false;
    EventPages::forEach(list, pagesField, commandsField,
                        [&found](quint32, const std::vector<EventCommand> &commands) {
                            // The visitor cannot stop the walk, so later pages are still decoded
                            // after a match and damage in them still throws.
                            found = found || hasLayout112(commands);
                        });
    return found;
}

bool mapHasLayout112(QByteArrayView mapFile)
{
    try {
        const std::vector<ChunkScanner> lists = EventPages::ofMap(mapFile);
        // Only the first event list of the map is searched, and a map with no event list counts as
        // false.
        return !lists.empty() &&
               pagesHaveLayout112(lists.front(), LcfMap::kEventPages, LcfMap::kPageCommands);
    } catch (const GameDatabaseError &) {
    }
    // Reached only when the map is damaged or not a map.
    return false;
}

} // namespace EngineDetection
