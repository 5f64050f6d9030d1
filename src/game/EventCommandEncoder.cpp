#include "game/EventCommandEncoder.h"

#include "game/GameCodePage.h"

#include <QCoreApplication>

namespace {

constexpr qint32 kFullPercent = 100;
constexpr qint32 kOn = 1;
constexpr qint32 kCentreBalance = 50;
constexpr qint32 kMillisecondsPerTenth = 100;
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
        sharedParameters(command, command.transparent ? kOn : 0)};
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

EventCommand wait(int tenths, GameEngine engine)
{
    EventCommand command{EventCode::kWait, 0, QByteArray(), {tenths}};
    if (isRpg2003(engine))
        command.parameters.push_back(0); // a time, not a key press
    return command;
}

EventCommand playMusic(const PictureCommand &command)
{
    return {
        EventCode::kPlayMusic,
        0,
        GameCodePage::encode(command.fileName, QCoreApplication::translate("EventCommandEncoder",
                                                                           "Der Name der Musik")),
        {0, kFullPercent, kFullPercent, kCentreBalance}};
}

EventCommand encodeOne(const PictureCommand &command, GameEngine engine)
{
    switch (command.kind) {
    case PictureCommand::Kind::Show:
        return showPicture(command, engine);
    case PictureCommand::Kind::Move:
        return movePicture(command, engine);
    case PictureCommand::Kind::Erase:
        return erasePicture(command.pictureNumber, engine);
    case PictureCommand::Kind::Wait:
        return wait(command.tenths, engine);
    case PictureCommand::Kind::PlayMusic:
        return playMusic(command);
    case PictureCommand::Kind::FadeOutMusic:
        return {
            EventCode::kFadeOutMusic, 0, QByteArray(), {command.tenths * kMillisecondsPerTenth}};
    case PictureCommand::Kind::GameOver:
        return {EventCode::kGameOver, 0, QByteArray(), {}};
    case PictureCommand::Kind::ReturnToTitle:
        return {EventCode::kReturnToTitle, 0, QByteArray(), {}};
    }
    return {};
}

} // namespace

namespace EventCommandEncoder {

std::vector<EventCommand> encode(const std::vector<PictureCommand> &list, GameEngine engine)
{
    std::vector<EventCommand> commands;
    for (const PictureCommand &command : list)
        commands.push_back(encodeOne(command, engine));
    return commands;
}

} // namespace EventCommandEncoder
