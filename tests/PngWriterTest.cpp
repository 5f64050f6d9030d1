/*
 * Tests the PNG export. PngWriter::toBytes stacks the blocks that a callback returns for the
 * numbers 1 to blockCount into one palette image with the given colour table.
 * PngWriter::blockToBytes writes a single block with a palette it builds itself. Each test decodes
 * the bytes again with QImageReader and compares the colour table, size and pixels. The failure
 * cases catch AbspannwerkError and compare its message.
 */
#include "export/PngWriter.h"

#include "core/Errors.h"
#include "export/Blocks.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// Black, red and light blue. Black is entry 0 and is the same value numberedBlock fills with.
const QList<QRgb> kPalette = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0x87, 0xce, 0xfa)};

// Block n: black, with a red row at its top and n light blue pixels in its last row.
QImage numberedBlock(int n)
{
    QImage block(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
    block.fill(Qt::black);
    for (int x = 0; x < kBlockWidth; ++x)
        block.setPixel(x, 0, kPalette[1]);
    // n changes from block to block, so a block written in the wrong place shows up as a wrong
    // count of light blue pixels. n must not exceed kBlockWidth.
    for (int x = 0; x < n; ++x)
        block.setPixel(x, kBlockHeight - 1, kPalette[2]);
    return block;
}

// Reads PNG bytes through an in-memory buffer with the format fixed to png. A failed read gives a
// null QImage, which then fails the format and size checks.
QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

} // namespace

TEST(PngWriter, WritesTheBlocksStackedWithTheGivenPaletteExactly)
{
    // Three blocks, numbered 1 to 3 by the callback. The decoded image must be three block heights
    // tall.
    const QImage png = decode(PngWriter::toBytes(kPalette, 3, numberedBlock));

    ASSERT_EQ(png.format(), QImage::Format_Indexed8);
    EXPECT_EQ(png.colorTable(), kPalette);
    ASSERT_EQ(png.size(), QSize(kBlockWidth, 3 * kBlockHeight));
    for (int block = 1; block <= 3; ++block) {
        SCOPED_TRACE(block);
        // Cuts out block n's rows, starting at (n - 1) * kBlockHeight, and converts them back to
        // RGB32. Block 2 must therefore show exactly 2 light blue pixels in its last row.
        const QImage rows = png.copy(0, (block - 1) * kBlockHeight, kBlockWidth, kBlockHeight);
        EXPECT_EQ(rows.convertToFormat(QImage::Format_RGB32), numberedBlock(block));
    }
}

// Palettes of 2, 3, 5, 17 and 256 colours are written with 1, 2, 4, 8 and 8 bits a pixel; every
// pixel of every row keeps its colour, the last, half-filled byte of a row included.
TEST(PngWriter, EveryPixelKeepsItsColourWhateverTheBitsPerPixel)
{
    // With 300-pixel rows, as the size error below shows, 1 bit a pixel gives 37 full bytes and a
    // 38th that holds only 4 pixels.
    for (const int colours : {2, 3, 5, 17, 256}) {
        SCOPED_TRACE(colours);
        QList<QRgb> palette{qRgb(0, 0, 0)};
        for (int i = 1; i < colours; ++i)
            palette.append(qRgb(i, 255 - i, (i * 37) % 256));
        QImage block(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
        block.fill(Qt::black);
        // Rows of ink between black rows, each colour at changing places.
        for (int y = 0; y < kBlockHeight; y += 3)
            for (int x = 0; x < kBlockWidth; ++x)
                block.setPixel(x, y, palette[(x * 7 + y) % colours]);

        // One block, and the same image whatever number is asked for.
        const QImage png = decode(PngWriter::toBytes(palette, 1, [&](int) { return block; }));

        EXPECT_EQ(png.colorTable(), palette);
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), block);
    }
}

TEST(PngWriter, RefusesWhatThePaletteCannotHold)
{
    QList<QRgb> tooMany;
    // 257 distinct colours: entry 256 is (0, 1, 0), not black again.
    for (int i = 0; i < 257; ++i)
        tooMany.append(qRgb(i % 256, i / 256, 0));
    const QImage green = [] {
        QImage block = numberedBlock(1);
        block.setPixel(5, 5, qRgb(0, 255, 0));
        return block;
    }();
    const struct {
        const char *name;
        QList<QRgb> palette;
        BlockSource blocks;
        const char *message;
        // Two blocks unless a case says otherwise. The last case asks for 2501 blocks, which at
        // 400 rows each make the 1,000,400 rows its message names.
        int blockCount = 2;
    } cases[] = {
        {"colour missing", kPalette, [&green](int) { return green; },
         "Das Bild lässt sich nicht als PNG schreiben: die Farbe #00ff00 fehlt in der Palette"},
        {"too many colours", tooMany, numberedBlock,
         "Das Bild lässt sich nicht als PNG schreiben: 257 Farben passen in keine Palette"},
        {"block of another size", kPalette,
         [](int) { return QImage(300, 10, QImage::Format_RGB32); },
         "Das Bild lässt sich nicht als PNG schreiben: Block 1 ist nicht 300 x 400 Pixel groß"},
        {"taller than readers take", kPalette, numberedBlock,
         "Das Bild lässt sich nicht als PNG schreiben: es wäre 1.000.400 Zeilen hoch, höchstens "
         "1.000.000 gehen",
         2501},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Every case must throw; returning at all is a failure.
            PngWriter::toBytes(c.palette, c.blockCount, c.blocks);
            ADD_FAILURE() << "no error";
        } catch (const AbspannwerkError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
    }
}

// blockToBytes builds its own palette: black at index 0 even when the block holds none, then each
// other colour in the order it first appears. numberedBlock(2) gives black, then red from row 0,
// then light blue from the last row.
TEST(PngWriter, BlockOfItsOwnHasBlackFirstAndTheBlocksColoursInOrder)
{
    // Black, and then each row below the first in a colour of its own.
    const auto rowColour = [](int y) { return qRgb(y & 0xff, y >> 8, 7); };
    // Row y, for y from 1 to colours - 1, is drawn in rowColour(y), so the block holds black plus
    // colours - 1 others. 256 fills an 8-bit palette exactly, and 257 overflows it.
    const auto rowsOfColours = [&rowColour](int colours) {
        QImage block(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
        block.fill(Qt::black);
        for (int y = 1; y < colours; ++y) {
            for (int x = 0; x < kBlockWidth; ++x)
                block.setPixel(x, y, rowColour(y));
        }
        return block;
    };
    QList<QRgb> fullPalette{qRgb(0, 0, 0)};
    for (int y = 1; y < 256; ++y)
        fullPalette.append(rowColour(y));
    QImage white(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
    white.fill(Qt::white);
    struct Case {
        const char *name;
        QImage block;
        QList<QRgb> palette;
    };
    // A white block still gets black at index 0, so its table is black, then white.
    const Case cases[] = {
        {"first use decides", numberedBlock(2), kPalette},
        {"black though unused", white, {qRgb(0, 0, 0), qRgb(255, 255, 255)}},
        {"a full palette", rowsOfColours(256), fullPalette},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage png = decode(PngWriter::blockToBytes(c.block));
        ASSERT_EQ(png.format(), QImage::Format_Indexed8);
        EXPECT_EQ(png.colorTable(), c.palette);
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), c.block);
    }

    try {
        // Black plus 256 row colours is 257 colours, one more than an 8-bit palette holds.
        PngWriter::blockToBytes(rowsOfColours(257));
        ADD_FAILURE() << "no error";
    } catch (const AbspannwerkError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Das Bild lässt sich nicht als PNG schreiben: "
                                                  "257 Farben passen in keine Palette"));
    }
}
