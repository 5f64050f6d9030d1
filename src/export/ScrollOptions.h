#pragma once

#include "export/PictureSet.h"

#include <QString>

// How the ending the installer writes runs in the game. The defaults give the plain scroll over
// the map on pictures 1 and 2 at 14 seconds a block, the game going on where it called the
// credits.
struct ScrollOptions {
    enum class Background { Map, Black, Picture };
    enum class Ending { Caller, Title, GameOver };

    static constexpr int kDefaultTenthsPerBlock = 140;
    // The event editors of RPG Maker 2000/2003 take moves of at most 25.5 seconds.
    static constexpr int kMinTenthsPerBlock = 5;
    static constexpr int kMaxTenthsPerBlock = 255;
    static constexpr int kMaxHoldTenths = 600;

    int tenthsPerBlock = kDefaultTenthsPerBlock;
    // The picture numbers of the blocks and of the background; 0 leaves the number to
    // EndingCommands::pictures().
    int firstPicture = 0;
    int secondPicture = 0;
    int backgroundPicture = 0;
    Background background = Background::Map;
    QString backgroundName; // a picture of the game's Picture/ folder (Background::Picture)
    QString music;          // a piece of the game's Music/ folder; empty keeps what plays
    int holdTenths = 0;     // the last block stops mid-screen this long
    // After its stop the last block stays mid-screen, with the background, for what follows;
    // otherwise it rises out of the screen and every picture is erased.
    bool lastBlockStays = false;
    Ending ending = Ending::Caller;
    PictureFormat format = PictureFormat::Bmp;

    bool operator==(const ScrollOptions &) const = default;
};
