#include "export/PngWriter.h"

#include "core/Errors.h"
#include "export/Blocks.h"
#include "export/SerialTasks.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <span>
#include <vector>

namespace {

constexpr int kMaxPaletteEntries = 256;

[[noreturn]] void fail(const QString &reason)
{
    throw AbspannwerkError(
        QCoreApplication::translate("PngWriter", "Das Bild lässt sich nicht als PNG schreiben: %1")
            .arg(reason));
}

// One PNG being written into memory through libpng. libpng reports an error by jumping back
// to where its call was made; each call therefore runs in a frame of its own with nothing to
// clean up, and the error continues from there as an exception.
class PngStream {
public:
    PngStream()
        : m_png(png_create_write_struct(PNG_LIBPNG_VER_STRING, this, reportError, ignoreWarning))
    {
        m_info = m_png ? png_create_info_struct(m_png) : nullptr;
        if (!m_info)
            fail(QCoreApplication::translate("PngWriter", "zu wenig Speicher"));
        png_set_write_fn(m_png, &m_bytes, appendBytes, nullptr);
    }
    ~PngStream() { png_destroy_write_struct(&m_png, &m_info); }
    PngStream(const PngStream &) = delete;
    PngStream &operator=(const PngStream &) = delete;

    template <typename Call> void call(Call libpngCall)
    {
        if (setjmp(png_jmpbuf(m_png)) == 0) {
            libpngCall(m_png, m_info);
            return;
        }
        fail(m_error);
    }

    QByteArray takeBytes() { return std::move(m_bytes); }

private:
    static void reportError(png_structp png, png_const_charp message)
    {
        static_cast<PngStream *>(png_get_error_ptr(png))->m_error = QString::fromUtf8(message);
        png_longjmp(png, 1);
    }
    static void ignoreWarning(png_structp, png_const_charp) {}
    static void appendBytes(png_structp png, png_bytep data, size_t length)
    {
        static_cast<QByteArray *>(png_get_io_ptr(png))
            ->append(reinterpret_cast<const char *>(data), qsizetype(length));
    }

    png_structp m_png;
    png_infop m_info = nullptr;
    QByteArray m_bytes;
    QString m_error;
};

// Palette indexes by colour, the last match tried first: runs of one colour are the rule.
class ColourIndex {
public:
    explicit ColourIndex(const QList<QRgb> &palette)
    {
        for (qsizetype i = 0; i < palette.size(); ++i)
            m_indexes.insert(palette[i] & RGB_MASK, png_byte(i));
    }

    png_byte indexOf(QRgb pixel)
    {
        pixel &= RGB_MASK;
        if (pixel == m_lastColour)
            return m_lastIndex;
        const auto found = m_indexes.constFind(pixel);
        if (found == m_indexes.cend())
            fail(QCoreApplication::translate("PngWriter", "die Farbe #%1 fehlt in der Palette")
                     .arg(pixel, 6, 16, QLatin1Char('0')));
        m_lastColour = pixel;
        m_lastIndex = *found;
        return m_lastIndex;
    }

private:
    QHash<QRgb, png_byte> m_indexes;
    QRgb m_lastColour = 0xffffffff;
    png_byte m_lastIndex = 0;
};

// Whether a row of a block holds nothing but black, alpha aside.
bool isBlack(const uchar *line)
{
    static const std::vector<QRgb> black(kBlockWidth, qRgb(0, 0, 0));
    if (std::memcmp(line, black.data(), kBlockWidth * sizeof(QRgb)) == 0)
        return true;
    const auto *pixels = reinterpret_cast<const QRgb *>(line);
    return std::all_of(pixels, pixels + kBlockWidth,
                       [](QRgb pixel) { return (pixel & RGB_MASK) == 0; });
}

// A row's pixels as palette indexes, rounded up to whole bytes of any bit depth with black.
using RowIndexes = std::array<png_byte, (kBlockWidth + 7) / 8 * 8>;

// The palette index of each pixel of a row that is not all black. A row of credits holds black
// and, nearly always, one colour of text: that colour is looked up once and the row is matched
// against it in one go, which the compiler does for many pixels at once; only a row with more
// colours looks up the others pixel by pixel.
void indexRow(const QRgb *pixels, ColourIndex &colours, RowIndexes &indexes)
{
    const auto isInk = [](QRgb pixel) { return (pixel & RGB_MASK) != 0; };
    const QRgb ink = *std::find_if(pixels, pixels + kBlockWidth, isInk) & RGB_MASK;
    const png_byte inkIndex = colours.indexOf(ink);
    // Without branches, so that the loop can run on many pixels at once.
    unsigned otherColours = 0;
    for (int x = 0; x < kBlockWidth; ++x) {
        const QRgb pixel = pixels[x] & RGB_MASK;
        indexes[std::size_t(x)] = pixel == ink ? inkIndex : 0;
        otherColours |= unsigned(pixel != ink) & unsigned(pixel != 0);
    }
    if (!otherColours)
        return;
    for (int x = 0; x < kBlockWidth; ++x) {
        if (isInk(pixels[x]) && (pixels[x] & RGB_MASK) != ink)
            indexes[std::size_t(x)] = colours.indexOf(pixels[x]);
    }
}

// The indexes Bits bits each, the first pixel in the highest bits of a byte as PNG stores them.
template <int Bits> void packIndexes(const RowIndexes &indexes, std::span<png_byte> packed)
{
    constexpr std::size_t kPerByte = 8 / Bits;
    for (std::size_t byte = 0; byte < packed.size(); ++byte) {
        png_byte bits = 0;
        for (std::size_t i = 0; i < kPerByte; ++i)
            bits = png_byte(bits << Bits | indexes[byte * kPerByte + i]);
        packed[byte] = bits;
    }
}

void packIndexes(const RowIndexes &indexes, int bitDepth, std::span<png_byte> packed)
{
    switch (bitDepth) {
    case 1:
        return packIndexes<1>(indexes, packed);
    case 2:
        return packIndexes<2>(indexes, packed);
    case 4:
        return packIndexes<4>(indexes, packed);
    default:
        return packIndexes<8>(indexes, packed);
    }
}

// Rows of blocks as the file stores them: palette indexes of bitDepth bits each.
class RowPacker {
public:
    RowPacker(const QList<QRgb> &palette, int bitDepth)
        : m_colours(palette), m_bitDepth(bitDepth),
          m_rowBytes((std::size_t(kBlockWidth) * std::size_t(bitDepth) + 7) / 8)
    {
    }

    std::size_t rowBytes() const { return m_rowBytes; }

    void pack(const uchar *line, std::span<png_byte> packed)
    {
        // Most rows of credits are black from edge to edge: index 0 throughout.
        if (isBlack(line)) {
            std::fill(packed.begin(), packed.end(), png_byte(0));
            return;
        }
        indexRow(reinterpret_cast<const QRgb *>(line), m_colours, m_indexes);
        packIndexes(m_indexes, m_bitDepth, packed);
    }

private:
    ColourIndex m_colours;
    int m_bitDepth;
    std::size_t m_rowBytes;
    RowIndexes m_indexes{};
};

QImage checkedBlock(const BlockSource &blocks, int number)
{
    QImage block = blocks(number).convertToFormat(QImage::Format_RGB32);
    if (block.size() != QSize(kBlockWidth, kBlockHeight))
        fail(QCoreApplication::translate("PngWriter", "Block %1 ist nicht %2 x %3 Pixel groß")
                 .arg(number)
                 .arg(kBlockWidth)
                 .arg(kBlockHeight));
    return block;
}

void writeRow(PngStream &png, const png_byte *row)
{
    png.call([row](png_structp out, png_infop) { png_write_row(out, const_cast<png_bytep>(row)); });
}

// Each row goes to the compression as soon as it is packed.
void writeRowByRow(PngStream &png, RowPacker &packer, int blockCount, const BlockSource &blocks)
{
    std::vector<png_byte> row(packer.rowBytes());
    for (int number = 1; number <= blockCount; ++number) {
        const QImage block = checkedBlock(blocks, number);
        for (int y = 0; y < kBlockHeight; ++y) {
            packer.pack(block.constScanLine(y), row);
            writeRow(png, row.data());
        }
    }
}

// The compression, the dearest step, runs on a helper thread beside the drawing and packing of
// the next block.
void writeBesideDrawing(PngStream &png, RowPacker &packer, int blockCount,
                        const BlockSource &blocks)
{
    const std::size_t rowBytes = packer.rowBytes();
    SerialTasks compression;
    for (int number = 1; number <= blockCount; ++number) {
        const QImage block = checkedBlock(blocks, number);
        std::vector<png_byte> rows(rowBytes * kBlockHeight);
        for (int y = 0; y < kBlockHeight; ++y)
            packer.pack(block.constScanLine(y),
                        std::span(rows).subspan(std::size_t(y) * rowBytes, rowBytes));
        compression.add([&png, rows = std::move(rows), rowBytes] {
            for (std::size_t row = 0; row < rows.size(); row += rowBytes)
                writeRow(png, rows.data() + row);
        });
    }
    compression.finish();
}

QString germanNumber(qint64 number)
{
    return QLocale(QLocale::German).toString(number);
}

std::vector<png_color> pngPalette(const QList<QRgb> &palette)
{
    std::vector<png_color> entries;
    for (const QRgb colour : palette)
        entries.push_back(
            {png_byte(qRed(colour)), png_byte(qGreen(colour)), png_byte(qBlue(colour))});
    return entries;
}

// Black, then every other colour of an RGB32 picture (alpha always 0xff) in the order the rows
// first use it.
QList<QRgb> coloursOf(const QImage &rgb)
{
    const QRgb black = qRgb(0, 0, 0);
    QList<QRgb> colours{black};
    QSet<QRgb> seen{black};
    QRgb previous = black;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = line[x];
            if (pixel != previous && !seen.contains(pixel)) {
                seen.insert(pixel);
                colours.append(pixel);
            }
            previous = pixel;
        }
    }
    return colours;
}

} // namespace

namespace PngWriter {

enum class Compression { RowByRow, BesideDrawing };

// Writes the picture with bitDepth bits for each pixel's index.
static QByteArray write(const QList<QRgb> &palette, int blockCount, const BlockSource &blocks,
                        int bitDepth, Compression compression)
{
    if (palette.isEmpty() || palette.size() > kMaxPaletteEntries)
        fail(QCoreApplication::translate("PngWriter", "%1 Farben passen in keine Palette")
                 .arg(palette.size()));
    if (qint64(blockCount) * kBlockHeight > kMaxRows)
        fail(QCoreApplication::translate("PngWriter", "es wäre %1 Zeilen hoch, höchstens %2 gehen")
                 .arg(germanNumber(qint64(blockCount) * kBlockHeight), germanNumber(kMaxRows)));
    const std::vector<png_color> entries = pngPalette(palette);
    PngStream png;
    png.call([&](png_structp out, png_infop info) {
        png_set_IHDR(out, info, kBlockWidth, png_uint_32(blockCount) * kBlockHeight, bitDepth,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(out, info, entries.data(), int(entries.size()));
        // Filters do not help palette indexes; the rows are mostly long runs of black, which
        // the fastest compression packs nearly as tight as the best.
        png_set_filter(out, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(out, 1);
        png_write_info(out, info);
        // Every index comes from the palette; libpng's check of each one would only cost.
        png_set_check_for_invalid_index(out, 0);
    });

    // Rows go to libpng packed, as the file stores them: packing here, where black needs no
    // work, is cheaper than libpng's packing of every pixel.
    RowPacker packer(palette, bitDepth);
    if (compression == Compression::BesideDrawing)
        writeBesideDrawing(png, packer, blockCount, blocks);
    else
        writeRowByRow(png, packer, blockCount, blocks);
    png.call([](png_structp out, png_infop info) { png_write_end(out, info); });
    return png.takeBytes();
}

QByteArray toBytes(const QList<QRgb> &palette, int blockCount, const BlockSource &blocks)
{
    // Fewer bits leave less for the compression to go through, which is the dearest part.
    int bitDepth = 1;
    while ((1 << bitDepth) < palette.size())
        bitDepth *= 2;
    return write(palette, blockCount, blocks, bitDepth,
                 blockCount > 1 ? Compression::BesideDrawing : Compression::RowByRow);
}

QByteArray blockToBytes(const QImage &blocks)
{
    const QImage rgb = blocks.convertToFormat(QImage::Format_RGB32);
    if (rgb.width() != kBlockWidth || rgb.height() % kBlockHeight != 0)
        fail(QCoreApplication::translate(
                 "PngWriter", "Das Bild ist %1 x %2 Pixel groß statt %3 Pixel breit und ein "
                              "Vielfaches von %4 Pixeln hoch")
                 .arg(rgb.width())
                 .arg(rgb.height())
                 .arg(kBlockWidth)
                 .arg(kBlockHeight));
    return write(
        coloursOf(rgb), rgb.height() / kBlockHeight,
        [&rgb](int number) {
            return rgb.copy(0, (number - 1) * kBlockHeight, kBlockWidth, kBlockHeight);
        },
        // Pictures of a block or two, written many in a row, have little drawing to compress
        // beside; a buffer of whole blocks for each picture made the export twice as slow, as
        // the memory went back to the system and was taken again for every picture.
        8, Compression::RowByRow);
}

} // namespace PngWriter
