/*
 * Checks the bytes the BMP writer produces for 8-bit palette pictures: header fields, palette
 * layout and order, bottom-up rows padded to four bytes, and colours past 256 mapped to near
 * entries. Files are decoded back with Qt's BMP reader and compared pixel by pixel. Further tests
 * cover saving to disk, the German messages for files that cannot be created, and how many 400-row
 * blocks a used height touches.
 */
#include "export/BmpWriter.h"

#include "core/Errors.h"
#include "export/Blocks.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

quint32 field32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 field16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    // A null image fails the test with the reader's error text but is still returned, so the
    // caller goes on and reports its own mismatches.
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return image;
}

// A block as the render pass leaves it: black with text in a few exact colours.
QImage creditsBlock()
{
    QImage image(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Red starts at x 10 in the top row, the light blue square sits in rows 200 to 202 and blue
    // fills the bottom ten rows, so each palette slot and each end of the row order has a known
    // colour.
    painter.fillRect(10, 0, 50, 20, QColor(255, 0, 0));
    painter.fillRect(0, 390, 300, 10, QColor(0, 0, 255));
    painter.fillRect(100, 200, 3, 3, QColor(0x87, 0xCE, 0xFA));
    return image;
}

void expectSamePixels(const QImage &decoded, const QImage &original)
{
    // Reports only the first differing pixel, so one wrong picture gives one failure instead of
    // thousands.
    ASSERT_EQ(decoded.size(), original.size());
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            if (decoded.pixel(x, y) != (original.pixel(x, y) | 0xFF000000)) {
                ADD_FAILURE() << "pixel " << x << "," << y;
                return;
            }
        }
    }
}

} // namespace

TEST(BmpWriterTest, HeaderOfABlock)
{
    const QByteArray bytes = BmpWriter::toBytes(creditsBlock());
    // 14 bytes of file header, 40 of information header, 1024 of palette (256 entries of 4 bytes)
    // and 300 × 400 one-byte pixels: 14 + 40 + 1024 + 120000 = 121078, with no padding because 300
    // is a multiple of 4.
    ASSERT_EQ(bytes.size(), 121078);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(field32(bytes, 2), 121078u);  // file size
    EXPECT_EQ(field32(bytes, 6), 0u);       // two reserved fields
    EXPECT_EQ(field32(bytes, 10), 1078u);   // pixel data offset
    EXPECT_EQ(field32(bytes, 14), 40u);     // information header size
    EXPECT_EQ(field32(bytes, 18), 300u);    // width
    EXPECT_EQ(field32(bytes, 22), 400u);    // height, positive: bottom-up
    EXPECT_EQ(field16(bytes, 26), 1);       // planes
    EXPECT_EQ(field16(bytes, 28), 8);       // bits per pixel
    EXPECT_EQ(field32(bytes, 30), 0u);      // no compression
    EXPECT_EQ(field32(bytes, 34), 120000u); // image size
    EXPECT_EQ(field32(bytes, 38), 0u);      // horizontal resolution
    EXPECT_EQ(field32(bytes, 42), 0u);      // vertical resolution
    EXPECT_EQ(field32(bytes, 46), 256u);    // colours used
    EXPECT_EQ(field32(bytes, 50), 0u);      // important colours
}

TEST(BmpWriterTest, PaletteStartsWithBlackAndKeepsEachColour)
{
    const QByteArray bytes = BmpWriter::toBytes(creditsBlock());
    // Blue, green, red, 0 per entry, in the order the rows first use the colours from the top.
    const QByteArray expected = QByteArray::fromHex("00000000"
                                                    "0000FF00"
                                                    "FACE8700"
                                                    "FF000000");
    EXPECT_EQ(bytes.mid(54, 16), expected);
    // The 252 unused entries after the four colours are zero bytes, while the header still
    // declares 256 colours.
    EXPECT_EQ(bytes.mid(70, 1024 - 16), QByteArray(1024 - 16, '\0'));
    // The bottom row comes first and is blue; the top row's red pixels come last.
    EXPECT_EQ(bytes.at(1078), char(3));
    // 1078 + 399 × 300 starts the last stored row, which is picture row 0; its byte 10 is the
    // first red pixel, index 1, and its byte 0 is black, index 0.
    EXPECT_EQ(bytes.at(1078 + 399 * 300 + 10), char(1));
    EXPECT_EQ(bytes.at(1078 + 399 * 300), char(0));
}

TEST(BmpWriterTest, ImageReaderGetsTheExactPicture)
{
    const QImage block = creditsBlock();
    const QImage decoded = decode(BmpWriter::toBytes(block));
    // Qt reads the file as an indexed picture with the full 256-entry table, with black in slot 0.
    EXPECT_EQ(decoded.format(), QImage::Format_Indexed8);
    ASSERT_EQ(decoded.colorTable().size(), 256);
    EXPECT_EQ(decoded.colorTable().at(0), qRgb(0, 0, 0));
    EXPECT_EQ(decoded.pixelIndex(0, 0), 0);
    expectSamePixels(decoded, block);
}

TEST(BmpWriterTest, RowsOfAnyWidthArePaddedToFourBytes)
{
    // Widths 1, 5, 6, 7 and 301 give strides 4, 8, 8, 8 and 304; width 5, for example, takes (5 +
    // 3) / 4 × 4 = 8 bytes a row, so the file is 1078 + 8 × 3 = 1102 bytes.
    for (int width : {1, 5, 6, 7, 301}) {
        SCOPED_TRACE(width);
        QImage image(width, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(x * 40 % 256, y * 90, 7));
        }
        const QByteArray bytes = BmpWriter::toBytes(image);
        const int stride = (width + 3) / 4 * 4;
        EXPECT_EQ(bytes.size(), 1078 + stride * 3);
        EXPECT_EQ(field32(bytes, 34), quint32(stride * 3));
        expectSamePixels(decode(bytes), image);
    }
}

TEST(BmpWriterTest, ColoursBeyondTheTableGoToTheNearestEntry)
{
    // 300 grey levels in steps that leave no two the same: black, then 255 exact greys fill
    // the table; the later colours must land on an entry next to them.
    QImage image(300, 1, QImage::Format_RGB32);
    // From x 256 on, each pixel is grey x − 256 with its red one higher; x 256 gives (1, 0, 0),
    // whose nearest entries are black and grey 1, and both are accepted below.
    for (int x = 0; x < 300; ++x)
        image.setPixel(x, 0, x < 256 ? qRgb(x, x, x) : qRgb(x - 256 + 1, x - 256, x - 256));
    const QImage decoded = decode(BmpWriter::toBytes(image));
    for (int x = 0; x < 256; ++x)
        EXPECT_EQ(decoded.pixel(x, 0), image.pixel(x, 0)) << x;
    for (int x = 256; x < 300; ++x) {
        const int grey = x - 256;
        const QRgb got = decoded.pixel(x, 0);
        EXPECT_TRUE(got == qRgb(grey, grey, grey) || got == qRgb(grey + 1, grey + 1, grey + 1))
            << x;
    }
}

TEST(BmpWriterTest, SaveWritesTheFile)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("teil1.bmp"));
    BmpWriter::save(creditsBlock(), fileName);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file must equal toBytes of the same picture byte for byte.
    EXPECT_EQ(file.readAll(), BmpWriter::toBytes(creditsBlock()));
}

TEST(BmpWriterTest, FileThatCannotBeCreated)
{
    QTemporaryDir dir;
    // The three cases are a file in a folder that does not exist, an empty name, and the temporary
    // folder itself, which exists but is a folder.
    const QString missingFolder = dir.filePath(QStringLiteral("fehlt/teil1.bmp"));
    struct Case {
        QString fileName;
        QString expected;
    };
    const std::vector<Case> cases = {
        {missingFolder,
         QStringLiteral("Datei \"%1\" kann nicht erstellt werden. Das System kann den "
                        "angegebenen Pfad nicht finden.")
             .arg(missingFolder)},
        {QString(), QStringLiteral("Datei \"\" kann nicht erstellt werden. Das System kann den "
                                   "angegebenen Pfad nicht finden.")},
        {dir.path(), QStringLiteral("Datei \"%1\" kann nicht erstellt werden. Zugriff verweigert.")
                         .arg(dir.path())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        try {
            BmpWriter::save(creditsBlock(), c.fileName);
            ADD_FAILURE() << "no creation error";
        } catch (const FileCreateError &error) {
            EXPECT_EQ(userMessage(error), c.expected);
        }
    }
    // Saving must not create the missing folder on its way.
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

TEST(BlocksTest, BlocksTouchedByTheUsedHeight)
{
    // One block for each started 400 rows: 401 needs 2, and 10001 needs 26 because 25 × 400 =
    // 10000; a height of 0 needs none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {400, 1}, {401, 2}, {800, 2}, {10001, 26}};
    for (const auto &[usedHeight, blocks] : cases)
        EXPECT_EQ(blockCount(usedHeight), blocks) << usedHeight;
}
