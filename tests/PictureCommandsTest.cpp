/*
 * Checks the Show and Move Picture commands written for a list of block files, and the simulation
 * that replays them frame by frame. files(n) names blocks credits01 to creditsNN, and lines turns
 * the formatted command list into one string per line. Blocks alternate between pictures 1 and 2:
 * each is shown at y 440, moved to 40, then to -360. The simulation is then used to check
 * positions at given frames, that consecutive blocks meet without a gap on screen, and that black
 * pixels are transparent with higher picture numbers drawn on top.
 */
#include "export/PictureCommands.h"
#include "export/ScrollSimulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QStringList files(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("credits%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

QStringList lines(int blocks)
{
    return formatCommandList(pictureCommands(files(blocks)))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(PictureCommands, ListsShowAndMoveCommandsForEveryBlock)
{
    struct Case {
        int blocks;
        QStringList expected;
    };
    // Each move covers 400 pixels, one block height. Only a block's move in waits; its move out
    // runs alongside the next block's move in, so the next block follows exactly one block behind.
    // The last block's move out also waits. Zero blocks give no commands.
    const Case cases[] = {
        {0, {}},
        {1,
         {QStringLiteral("Show Picture: 1, credits01, (160, 440)"),
          QStringLiteral("Move Picture: 1, (160, 40), 14.0 s (W)"),
          QStringLiteral("Move Picture: 1, (160, -360), 14.0 s (W)")}},
        {2,
         {QStringLiteral("Show Picture: 1, credits01, (160, 440)"),
          QStringLiteral("Move Picture: 1, (160, 40), 14.0 s (W)"),
          QStringLiteral("Show Picture: 2, credits02, (160, 440)"),
          QStringLiteral("Move Picture: 1, (160, -360), 14.0 s"),
          QStringLiteral("Move Picture: 2, (160, 40), 14.0 s (W)"),
          QStringLiteral("Move Picture: 2, (160, -360), 14.0 s (W)")}},
        {5,
         {QStringLiteral("Show Picture: 1, credits01, (160, 440)"),
          QStringLiteral("Move Picture: 1, (160, 40), 14.0 s (W)"),
          QStringLiteral("Show Picture: 2, credits02, (160, 440)"),
          QStringLiteral("Move Picture: 1, (160, -360), 14.0 s"),
          QStringLiteral("Move Picture: 2, (160, 40), 14.0 s (W)"),
          QStringLiteral("Show Picture: 1, credits03, (160, 440)"),
          QStringLiteral("Move Picture: 2, (160, -360), 14.0 s"),
          QStringLiteral("Move Picture: 1, (160, 40), 14.0 s (W)"),
          QStringLiteral("Show Picture: 2, credits04, (160, 440)"),
          QStringLiteral("Move Picture: 1, (160, -360), 14.0 s"),
          QStringLiteral("Move Picture: 2, (160, 40), 14.0 s (W)"),
          QStringLiteral("Show Picture: 1, credits05, (160, 440)"),
          QStringLiteral("Move Picture: 2, (160, -360), 14.0 s"),
          QStringLiteral("Move Picture: 1, (160, 40), 14.0 s (W)"),
          QStringLiteral("Move Picture: 1, (160, -360), 14.0 s (W)")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lines(c.blocks), c.expected) << c.blocks << " blocks";
}

TEST(ScrollSimulation, MovesAsTheRuntimeDoes)
{
    // 14 s at 60 frames per second is 840 frames; two blocks need the first move in, the second
    // move in (during which the first moves out), and the last move out.
    ScrollSimulation simulation(pictureCommands(files(2)));
    // 14 s per move: 840 frames; three waiting moves for two blocks.
    EXPECT_EQ(simulation.totalFrames(), 3 * 840);

    struct Expected {
        int frame;
        double y1;
        std::optional<double> y2;
    };
    // Moves are linear: 400 pixels over 840 frames, so frame 420 puts picture 1 halfway, at 440 -
    // 200 = 240.
    const double step = 400.0 / 840.0;
    // Picture 2 exists only from frame 840 on, when the second Show runs, and it then moves in
    // step with picture 1's move out.
    const Expected expected[] = {
        {0, 440, std::nullopt}, {1, 440 - step, std::nullopt}, {420, 240, std::nullopt},
        {840, 40, 440},         {841, 40 - step, 440 - step},  {1680, -360, 40},
        {2520, -360, -360},
    };
    for (const Expected &e : expected) {
        simulation.seek(e.frame);
        SCOPED_TRACE(e.frame);
        const auto &pictures = simulation.pictures();
        ASSERT_TRUE(pictures.contains(1));
        EXPECT_NEAR(pictures.at(1).y, e.y1, 1e-9);
        EXPECT_EQ(pictures.at(1).x, 160);
        EXPECT_EQ(pictures.contains(2), e.y2.has_value());
        if (e.y2) {
            EXPECT_NEAR(pictures.at(2).y, *e.y2, 1e-9);
        }
    }
}

TEST(ScrollSimulation, HandsOverBetweenBlocksWithoutAGap)
{
    // Block n shows rows of colour n; a black row between two blocks would show as a gap.
    const int blockCount = 5;
    std::vector<QImage> blocks;
    for (int n = 1; n <= blockCount; ++n) {
        QImage block(300, 400, QImage::Format_RGB32);
        block.fill(QColor(n * 40, 255 - n * 40, 128));
        blocks.push_back(block);
    }
    ScrollSimulation simulation(pictureCommands(files(blockCount)));
    int handOvers = 0;
    // Each step advances one frame; frames with fewer than two pictures have nothing to hand over.
    while (simulation.frame() < simulation.totalFrames()) {
        simulation.step();
        const auto &pictures = simulation.pictures();
        if (pictures.size() < 2)
            continue;
        const auto &first = pictures.at(1);
        const auto &second = pictures.at(2);
        // The upper block is the one with the lower number, whichever picture slot holds it.
        const auto &upper = first.block < second.block ? first : second;
        const auto &lower = first.block < second.block ? second : first;
        if (lower.block != upper.block + 1)
            continue;
        ++handOvers;
        // The lower block's top must not lie below the upper block's bottom edge, or a strip
        // between them would show.
        ASSERT_LE(lower.top(), upper.top() + 400) << "gap at frame " << simulation.frame();
        // Only where the upper block still reaches into the screen does it matter.
        if (upper.top() + 400 > 0 && lower.top() < ScrollSimulation::kScreenHeight) {
            const QImage screen = simulation.screen(
                [&blocks](int block) { return blocks.at(std::size_t(block - 1)); });
            // The upper block's last row is clamped onto the screen, then its pixel at x 160 must
            // not be black.
            const int row = std::clamp(upper.top() + 399, 0, ScrollSimulation::kScreenHeight - 1);
            ASSERT_NE(screen.pixel(160, row) & 0xffffff, 0u) << "frame " << simulation.frame();
        }
    }
    // Five blocks give four hand-overs of 840 frames each, so more than 4·800 frames with adjacent
    // blocks shows that the overlaps really happened.
    EXPECT_GT(handOvers, 4 * 800);
}

TEST(ScrollSimulation, BlackPixelsAreTransparentAndHigherPicturesOnTop)
{
    QImage red(300, 400, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage holed(300, 400, QImage::Format_RGB32);
    holed.fill(Qt::blue);
    for (int y = 0; y < 400; ++y)
        holed.setPixel(10, y, qRgb(0, 0, 0));
    // Picture 2 is shown first, so what is drawn on top depends on the picture number, not on the
    // order of the commands.
    std::vector<PictureCommand> commands = {
        {PictureCommand::Kind::Show, 2, 2, QStringLiteral("b"), 160, 120, 0, false},
        {PictureCommand::Kind::Show, 1, 1, QStringLiteral("a"), 160, 120, 0, false},
    };
    ScrollSimulation simulation(commands);
    const QImage screen = simulation.screen([&](int block) { return block == 1 ? red : holed; });
    // A 300-wide block centred at x 160 spans x 10 to 309, so its column 10 lands at screen x 20
    // and screen x 5 lies outside both blocks.
    EXPECT_EQ(screen.pixel(100, 100), qRgb(0, 0, 255)); // picture 2 above picture 1
    EXPECT_EQ(screen.pixel(20, 100), qRgb(255, 0, 0));  // through picture 2's black column
    EXPECT_EQ(screen.pixel(5, 100), qRgb(0, 0, 0));     // left of both blocks
}
