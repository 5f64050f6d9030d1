#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One RPG Maker event command that shows or moves a credits block.
struct PictureCommand {
    enum class Kind { Show, Move };

    Kind kind = Kind::Show;
    int pictureNumber = 1;
    int block = 0;    // 1-based block shown (Show only)
    QString fileName; // picture file of that block, without folder (Show only)
    int x = 0;        // centre of the picture on the 320 x 240 screen
    int y = 0;
    int tenths = 0; // duration of a Move in tenths of a second
    bool wait = false;

    bool operator==(const PictureCommand &) const = default;
};

// The commands that scroll the blocks named by fileNames (block 1 first) from the bottom of
// the screen to the top, edge to edge: each block starts 400 pixels below the screen's top
// line, pairs of pictures 1 and 2 move by one block height in 14 seconds, and the last block
// leaves the screen at the end.
std::vector<PictureCommand> pictureCommands(const QStringList &fileNames);

// The command as the RPG Maker's event editor lists it, e.g.
// "Show Picture: 1, credits01, (160, 440)" or "Move Picture: 1, (160, 40), 14.0 s (W)".
QString formatCommand(const PictureCommand &command);

// The whole list, one command per line.
QString formatCommandList(const std::vector<PictureCommand> &commands);
