/*
 * Tests the event commands that scroll the exported credit blocks. commands takes the block file
 * names and ScrollOptions and yields commands that formatCommandList turns into text lines.
 * pictures chooses the picture numbers and refuses clashing ones. ScrollSimulation replays the
 * commands frame by frame, six frames per tenth of a second, so the tests can check where each
 * block stands on screen.
 */
#include "export/EndingCommands.h"
#include "export/ScrollSimulation.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Names run "credits01", "credits02" and so on, zero-padded to two digits. A count of 0 gives an
// empty list.
QStringList files(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("credits%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// Empty lines are dropped, so no blocks gives an empty list, not one blank line.
QStringList lines(int blocks, const ScrollOptions &options)
{
    return formatCommandList(
               EndingCommands::commands(files(blocks), options, QStringLiteral("credits")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The screen row of the top of every block up to count that a picture shows within the
// screen's height, by block; a block two pictures show at different rows fails there.
std::map<int, int> visibleBlockTops(const ScrollSimulation &simulation, int count)
{
    // Pictures whose block is 0 are skipped, as is each block wholly above or below the screen. A
    // block counts as on screen while its top is below kScreenHeight and its bottom, 400 rows
    // lower, is below row 0.
    std::map<int, int> tops;
    for (const auto &[number, picture] : simulation.pictures()) {
        const int last = std::min(count, picture.block + picture.blocks - 1);
        for (int block = picture.block; picture.block > 0 && block <= last; ++block) {
            const int top = picture.blockTop(block);
            if (top >= ScrollSimulation::kScreenHeight || top + 400 <= 0)
                continue;
            // emplace keeps the first top seen for a block, so a second picture showing the same
            // block at another row fails the expectation.
            const auto [place, added] = tops.emplace(block, top);
            EXPECT_EQ(place->second, top) << "block " << block << " shown at two rows";
        }
    }
    return tops;
}

} // namespace

// With the defaults each block takes 14.0 s to rise 400 rows, and the last one rises once more to
// leave the screen. From the second block on, pictures 1 and 2 take turns: the next file is shown
// at 240 before the picture that just left is erased.
TEST(EndingCommands, DefaultsGiveThePlainScrollAndEraseTheirPictures)
{
    EXPECT_TRUE(lines(0, {}).isEmpty());
    EXPECT_EQ(lines(1, {}), QStringList({QStringLiteral("Show Picture: 1, credits01, (160, 640)"),
                                         QStringLiteral("Move Picture: 1, (160, 240), 14.0 s (W)"),
                                         QStringLiteral("Move Picture: 1, (160, -160), 14.0 s (W)"),
                                         QStringLiteral("Erase Picture: 1")}));
    EXPECT_EQ(lines(3, {}), QStringList({QStringLiteral("Show Picture: 1, credits01, (160, 640)"),
                                         QStringLiteral("Move Picture: 1, (160, 240), 14.0 s (W)"),
                                         QStringLiteral("Move Picture: 1, (160, -160), 14.0 s (W)"),
                                         QStringLiteral("Show Picture: 2, credits02, (160, 240)"),
                                         QStringLiteral("Erase Picture: 1"),
                                         QStringLiteral("Move Picture: 2, (160, -160), 14.0 s (W)"),
                                         QStringLiteral("Show Picture: 1, credits03, (160, 240)"),
                                         QStringLiteral("Erase Picture: 2"),
                                         QStringLiteral("Move Picture: 1, (160, -160), 14.0 s (W)"),
                                         QStringLiteral("Erase Picture: 1")}));
}

// With 100 tenths per block a full rise takes 10.0 s. The stop at -80 is 320 of 400 rows past 240,
// so 8.0 s, and after the 3.5 s wait the remaining 80 rows take 2.0 s.
TEST(EndingCommands, OptionsAddBackgroundMusicStopAndEnding)
{
    ScrollOptions options;
    options.tenthsPerBlock = 100;
    // A black background takes picture 1, so the credits move to pictures 2 and 3.
    options.background = ScrollOptions::Background::Black;
    options.music = QStringLiteral("Fanfare");
    options.holdTenths = 35;
    options.ending = ScrollOptions::Ending::GameOver;
    // Block 2 arrives with block 1's picture and stops mid-screen.
    const QStringList untilTheStop = {
        QStringLiteral("Show Picture: 1, credits_schwarz, (160, 120), no transparent colour"),
        QStringLiteral("Play BGM: Fanfare"),
        QStringLiteral("Show Picture: 2, credits01, (160, 640)"),
        QStringLiteral("Move Picture: 2, (160, 240), 10.0 s (W)"),
        QStringLiteral("Move Picture: 2, (160, -80), 8.0 s (W)")};
    EXPECT_EQ(
        lines(2, options),
        untilTheStop +
            QStringList({QStringLiteral("Wait: 3.5 s"),
                         QStringLiteral("Move Picture: 2, (160, -160), 2.0 s (W)"),
                         QStringLiteral("Show Picture: 3, credits02, (160, 240)"),
                         QStringLiteral("Erase Picture: 2"), QStringLiteral("Fade Out BGM: 10.0 s"),
                         QStringLiteral("Move Picture: 3, (160, -160), 10.0 s (W)"),
                         QStringLiteral("Erase Picture: 3"), QStringLiteral("Erase Picture: 1"),
                         QStringLiteral("Game Over")}));
    // Staying, the last block stops for good: the music fades during the stop, nothing is
    // erased, and the game goes on with the block on the screen.
    options.lastBlockStays = true;
    EXPECT_EQ(lines(2, options), untilTheStop + QStringList({QStringLiteral("Fade Out BGM: 3.5 s"),
                                                             QStringLiteral("Wait: 3.5 s"),
                                                             QStringLiteral("Game Over")}));
    options.lastBlockStays = false;
    options.background = ScrollOptions::Background::Picture;
    options.backgroundName = QStringLiteral("Sterne");
    options.ending = ScrollOptions::Ending::Title;
    const QStringList withPicture = lines(1, options);
    EXPECT_EQ(withPicture.first(),
              QStringLiteral("Show Picture: 1, Sterne, (160, 120), no transparent colour"));
    EXPECT_EQ(withPicture.last(), QStringLiteral("Return to Title Screen"));
}

// When 0 is given, pictures picks defaults: 1 and 2 over a map, and 2 and 3 over black with the
// background as 1. A background given as 0 lies one below the lower credit picture, so 5 and 6
// give 4, and a background of 10 pushes the default credit pictures up to 11 and 12.
TEST(EndingCommands, PictureNumbersKeepTheBackgroundBelow)
{
    using Background = ScrollOptions::Background;
    struct Case {
        Background background;
        int first, second, below;
        EndingCommands::Pictures expected;
    };
    const Case cases[] = {
        {Background::Map, 0, 0, 0, {1, 2, std::nullopt}},
        {Background::Map, 7, 3, 0, {7, 3, std::nullopt}},
        {Background::Black, 0, 0, 0, {2, 3, 1}},
        {Background::Black, 5, 6, 0, {5, 6, 4}},
        {Background::Picture, 0, 0, 10, {11, 12, 10}},
        {Background::Black, 9, 4, 2, {9, 4, 2}},
    };
    for (const Case &c : cases) {
        ScrollOptions options;
        options.background = c.background;
        options.firstPicture = c.first;
        options.secondPicture = c.second;
        options.backgroundPicture = c.below;
        EXPECT_EQ(EndingCommands::pictures(options), c.expected) << c.first << "," << c.second;
    }
    // The refused triples: the same number twice, a derived background of 0 below pictures 1 and
    // 2, and a background of 3 that is not below both 2 and 5.
    const std::pair<std::array<int, 3>, QString> refused[] = {
        {{4, 4, 0},
         QStringLiteral("Die beiden Bilder des Abspanns brauchen verschiedene "
                        "Nummern, nicht zweimal 4")},
        {{1, 2, 0},
         QStringLiteral("Das Hintergrundbild braucht eine Nummer ab 1 unter denen des "
                        "Abspanns (1 und 2), denn höhere Nummern liegen oben")},
        {{2, 5, 3},
         QStringLiteral("Das Hintergrundbild braucht eine Nummer ab 1 unter denen des "
                        "Abspanns (2 und 5), denn höhere Nummern liegen oben")},
    };
    for (const auto &[numbers, message] : refused) {
        ScrollOptions options;
        options.background = ScrollOptions::Background::Black;
        std::tie(options.firstPicture, options.secondPicture, options.backgroundPicture) =
            std::tuple(numbers[0], numbers[1], numbers[2]);
        try {
            EndingCommands::pictures(options);
            ADD_FAILURE() << "not refused: " << message.toStdString();
        } catch (const AbspannwerkError &error) {
            EXPECT_EQ(error.message(), message);
        }
    }
}

// Every frame of the ending, as the runtime places pictures: the blocks on screen touch exactly
// (tops 400 apart), each block rises without a jump back, and at the end none is left, or only
// the last block where it stopped when it stays.
void expectBlocksTouchInEveryFrame(const ScrollOptions &options, int blocks)
{
    // Replays the commands frame by frame and checks the position of every visible block against
    // the frame before.
    const int tenths = options.tenthsPerBlock;
    const bool stays = options.lastBlockStays;
    ScrollSimulation simulation(
        EndingCommands::commands(files(blocks), options, QStringLiteral("credits")));
    // Staying, the last rise ends where the last block's middle meets the screen's.
    const int toMiddle = (tenths * 320 + 200) / 400;
    // Six frames per tenth. Without staying there are blocks + 1 rises plus the hold; with
    // defaults, one block and no hold that is 6 * 280 = 1680 frames.
    ASSERT_EQ(simulation.totalFrames(),
              stays ? 6 * ((blocks - 1) * tenths + toMiddle + options.holdTenths)
                    : 6 * ((blocks + 1) * tenths + options.holdTenths));
    std::map<int, int> lastTop;
    int pairsSeen = 0;
    for (; simulation.frame() < simulation.totalFrames(); simulation.step()) {
        const std::map<int, int> tops = visibleBlockTops(simulation, blocks);
        for (const auto &[block, top] : tops) {
            if (tops.contains(block + 1)) {
                ++pairsSeen;
                // Two blocks on screen together must touch exactly, 400 rows apart, in every
                // frame.
                ASSERT_EQ(tops.at(block + 1) - top, 400) << "frame " << simulation.frame();
            }
            if (lastTop.contains(block)) {
                ASSERT_LE(top, lastTop[block]) << "frame " << simulation.frame();
                // A block may only rise, and by at most its speed plus a rounding margin. For 5
                // tenths this is 400 / 30 = 13, so at most 15 rows per frame.
                ASSERT_GE(top, lastTop[block] - 400 / (6 * tenths) - 2)
                    << "frame " << simulation.frame();
            }
            lastTop[block] = top;
        }
    }
    // One step past the last frame: a staying last block must remain at -80, and otherwise every
    // picture must be erased.
    simulation.step();
    if (stays) {
        ASSERT_EQ(simulation.pictures().size(), 1u);
        EXPECT_EQ(visibleBlockTops(simulation, blocks).at(blocks), -80);
    } else {
        EXPECT_TRUE(simulation.pictures().empty());
    }
    // Every block must have been seen on screen at some frame.
    EXPECT_EQ(int(lastTop.size()), blocks);
    if (blocks > 1) {
        // Lower bound on the frames in which two neighbouring blocks are checked together, so the
        // touching check cannot pass by never seeing a pair.
        EXPECT_GT(pairsSeen, (blocks - 1) * 6 * tenths / (stays ? 4 : 2));
    }
}

TEST(EndingCommands, BlocksTouchInEveryFrame)
{
    // 4 speeds × 5 block counts × 2 holds × 2 staying modes give 80 runs.
    for (int tenths : {5, 37, 140, 255}) {
        for (int blocks = 1; blocks <= 5; ++blocks) {
            for (int hold : {0, 30}) {
                for (bool stays : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << tenths << " tenths, " << blocks << " blocks, hold " << hold
                                 << (stays ? ", stays" : ""));
                    ScrollOptions options;
                    options.tenthsPerBlock = tenths;
                    options.holdTenths = hold;
                    options.lastBlockStays = stays;
                    expectBlocksTouchInEveryFrame(options, blocks);
                }
            }
        }
    }
}

TEST(EndingCommands, LastBlockStopsMidScreen)
{
    for (int blocks : {1, 3}) {
        ScrollOptions options;
        options.holdTenths = 20;
        ScrollSimulation simulation(
            EndingCommands::commands(files(blocks), options, QStringLiteral("credits")));
        // Until the stop: the blocks before the last, and four fifths of the last one's way.
        const int stop = 6 * ((blocks - 1) * 140 + 112);
        // The hold of 20 tenths lasts 120 frames, so frames stop to stop + 119 all fall within it.
        for (int frame : {stop, stop + 60, stop + 119}) {
            simulation.seek(frame);
            EXPECT_EQ(visibleBlockTops(simulation, blocks).at(blocks), -80) << frame;
        }
    }
}
