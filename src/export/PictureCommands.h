#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One RPG Maker event command of the credits: a picture shown, moved or erased, a wait, the
// music started or faded out, or the way the game goes on afterwards.
struct PictureCommand {
    enum class Kind { Show, Move, Erase, Wait, PlayMusic, FadeOutMusic, GameOver, ReturnToTitle };

    Kind kind = Kind::Show;
    int pictureNumber = 1;
    int block = 0;    // 1-based top block of the picture shown, 0 for a background (Show only)
    QString fileName; // picture or music file, without folder and extension
    int x = 0;        // centre of the picture on the 320 x 240 screen
    int y = 0;
    int tenths = 0; // duration of a Move, Wait or fading in tenths of a second
    bool wait = false;
    int blocks = 1;          // blocks stacked in the picture from block on (Show only)
    bool transparent = true; // palette index 0 shows what lies below (Show only)

    bool operator==(const PictureCommand &) const = default;
};

// The commands that scroll the blocks named by fileNames (block 1 first) from the bottom of
// the screen to the top, one 300 x 400 picture per block: each block starts 400 pixels below
// the screen's top line, pairs of pictures 1 and 2 move by one block height in 14 seconds, and
// the last block leaves the screen at the end. The two pictures on screen meet one pixel apart
// in most frames, as the runtime rounds their centres differently; the ending the installer
// writes (EndingCommands) does not.
std::vector<PictureCommand> pictureCommands(const QStringList &fileNames);

// The command as the RPG Maker's event editor lists it, e.g.
// "Show Picture: 1, credits01, (160, 440)" or "Move Picture: 1, (160, 40), 14.0 s (W)".
QString formatCommand(const PictureCommand &command);

// The whole list, one command per line.
QString formatCommandList(const std::vector<PictureCommand> &commands);
