#pragma once

#include "export/PictureCommands.h"
#include "export/ScrollOptions.h"

#include <QImage>

#include <optional>

// The ending the installer writes into a game. Picture j (from 1) of the credits holds block j
// above block j + 1 (the last one above transparent rows), 300 x 800 pixels, so that the seam
// between two blocks lies inside one picture: the runtime draws a picture at its centre cut to
// a whole pixel, and two pictures moving side by side would be cut differently in most frames.
// Each picture rises by one block in the chosen time; then the next one takes its place on the
// other picture number, showing the same block at the same pixel, and the first is erased.
namespace EndingCommands {

// Picture numbers in use, each at least 1.
struct Pictures {
    int first = 1;
    int second = 2;
    std::optional<int> background; // below both, drawn first

    bool operator==(const Pictures &) const = default;
};

// The numbers the options give: 1 and 2 without a background; with one, it lies below the
// credits (the runtime draws higher numbers on top): 2, 3 and 1 unless chosen. Refuses two
// block pictures of the same number and a background not below both with AbspannwerkError.
Pictures pictures(const ScrollOptions &options);

// The file name (without extension) of the black background the installer writes beside the
// credits pictures called base.
QString blackPictureName(const QString &base);
// The full-screen black picture itself, 320 x 240.
QImage blackPicture();

// Picture j of the credits as written into the game: block j over block j + 1 of blocks, the
// last one over black; blocks has count blocks.
QImage pairPicture(const BlockSource &blocks, int count, int j);

// The commands for the pictures named by fileNames (picture 1 first) with the options; a black
// background is named blackPictureName(base) where base is the credits pictures' base name.
std::vector<PictureCommand> commands(const QStringList &fileNames, const ScrollOptions &options,
                                     const QString &base);

} // namespace EndingCommands
