#include "game/EventCommandEncoder.h"

#include "game/GameCodePage.h"

#include <set>

#include <QCoreApplication>

namespace {

constexpr qint32 kFullPercent = 100;
constexpr qint32 kOn = 1;
// The 1.12 release's defaults for a picture shown on the map: the layer of pictures, and the
// flags its editor sets (erased on a map change, shaken and flashed with the screen).
constexpr qint32 kDefaultMapLayer = 7;
constexpr qint32 kDefaultPictureFlags = 97;
constexpr qsizetype kShowPictureUnused112 = 12; // parameters 15 to 26
constexpr qsizetype kMovePictureUnused112 = 5;  // parameters 17 to 21

bool isRpg2003(GameEngine engine)
{
    return engine != GameEngine::Rpg2000;
}

// Parameters 0 to 13, which Show and Move Picture share: picture, fixed position, centre,
// magnification, transparency, colours and effect at their neutral values.
std::vector<qint32> sharedParameters(const PictureCommand &command, qint32 transparentColour)
{
    return {command.pictureNumber,
            0,
            command.x,
            command.y,
            0,
            kFullPercent,
            0,
            transparentColour,
            kFullPercent,
            kFullPercent,
            kFullPercent,
            kFullPercent,
            0,
            0};
}

EventCommand showPicture(const PictureCommand &command, GameEngine engine)
{
    EventCommand show{
        EventCode::kShowPicture, 0,
        GameCodePage::encode(command.fileName,
                             QCoreApplication::translate("EventCommandEncoder", "Der Bildname")),
        sharedParameters(command, kOn)};
    if (isRpg2003(engine))
        show.parameters.push_back(0); // transparency of the bottom half
    if (engine == GameEngine::Rpg2003Layout112) {
        show.parameters.insert(show.parameters.end(), kShowPictureUnused112, 0);
        show.parameters.insert(show.parameters.end(), {kDefaultMapLayer, 0, kDefaultPictureFlags});
    }
    return show;
}

EventCommand movePicture(const PictureCommand &command, GameEngine engine)
{
    EventCommand move{EventCode::kMovePicture, 0, QByteArray(), sharedParameters(command, 0)};
    move.parameters.insert(move.parameters.end(), {command.tenths, command.wait ? kOn : 0});
    if (isRpg2003(engine))
        move.parameters.push_back(0); // transparency of the bottom half
    if (engine == GameEngine::Rpg2003Layout112)
        move.parameters.insert(move.parameters.end(), kMovePictureUnused112, 0);
    return move;
}

EventCommand erasePicture(int pictureNumber, GameEngine engine)
{
    EventCommand erase{EventCode::kErasePicture, 0, QByteArray(), {pictureNumber}};
    // One picture, not a range; the range's end names the same picture for any reader that
    // takes it as a range anyway.
    if (engine == GameEngine::Rpg2003Layout112)
        erase.parameters.insert(erase.parameters.end(), {0, pictureNumber});
    return erase;
}

} // namespace

namespace EventCommandEncoder {

std::vector<EventCommand> encode(const std::vector<PictureCommand> &list, GameEngine engine)
{
    std::vector<EventCommand> commands;
    std::set<int> pictureNumbers;
    for (const PictureCommand &command : list) {
        pictureNumbers.insert(command.pictureNumber);
        commands.push_back(command.kind == PictureCommand::Kind::Show
                               ? showPicture(command, engine)
                               : movePicture(command, engine));
    }
    for (int pictureNumber : pictureNumbers)
        commands.push_back(erasePicture(pictureNumber, engine));
    return commands;
}

} // namespace EventCommandEncoder
