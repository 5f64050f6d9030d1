/*
 * Turns an image into the bytes of a bottom-up 8-bit bitmap and hands them to PictureFile for
 * writing. toBytes zero-fills a buffer, writes the headers, then maps each pixel row through a
 * Palette. The Palette hands out indexes as colours first appear, keeps black at index 0 and
 * caches every lookup. The colour table is written only after every row, since its entries are not
 * known before.
 */
#include "export/BmpWriter.h"

#include "export/PictureFile.h"

#include <QHash>
#include <QtEndian>

#include <array>
#include <limits>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteEntries = 256;
// The pixels start at 14 + 40 + 4 * 256 = 1078 bytes.
constexpr int kPixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * kPaletteEntries;

// The colour table as the rows fill it: black first, then each new colour in turn. Once the
// table is full it is final, so a further colour can be matched to its nearest entry at once.
class Palette {
public:
    // Black holds entry 0 from the start. Pixels are masked to plain RGB, so black arrives as 0
    // and never takes a second entry.
    Palette() { m_lookup.insert(0, 0); }

    unsigned char indexOf(QRgb rgb)
    {
        const auto found = m_lookup.constFind(rgb);
        if (found != m_lookup.cend())
            return found.value();
        // Entries are taken in first-use order until all 256 are used. After that no entry
        // changes, so a cached nearest match stays correct.
        const unsigned char index = m_size < kPaletteEntries ? add(rgb) : nearest(rgb);
        m_lookup.insert(rgb, index);
        return index;
    }

    const std::array<QRgb, kPaletteEntries> &colours() const { return m_colours; }

private:
    unsigned char add(QRgb rgb)
    {
        m_colours[std::size_t(m_size)] = rgb;
        return static_cast<unsigned char>(m_size++);
    }

    // Uses the squared RGB distance over all 256 entries. On a tie the lowest index wins, because
    // only a strictly smaller distance replaces best.
    unsigned char nearest(QRgb rgb) const
    {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < kPaletteEntries; ++i) {
            const QRgb entry = m_colours[std::size_t(i)];
            const int dr = qRed(entry) - qRed(rgb);
            const int dg = qGreen(entry) - qGreen(rgb);
            const int db = qBlue(entry) - qBlue(rgb);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return static_cast<unsigned char>(best);
    }

    std::array<QRgb, kPaletteEntries> m_colours{}; // unused entries stay black
    // The number of entries in use, counting black.
    int m_size = 1;
    QHash<QRgb, unsigned char> m_lookup;
};

void put16(QByteArray &bytes, int offset, quint16 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

void put32(QByteArray &bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

void writeHeaders(QByteArray &bytes, int width, int height, quint32 imageSize)
{
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The file size, headers and table included.
    put32(bytes, 2, quint32(kPixelOffset) + imageSize);
    put32(bytes, 10, kPixelOffset);
    put32(bytes, 14, kInfoHeaderSize);
    put32(bytes, 18, quint32(width));
    put32(bytes, 22, quint32(height)); // positive: the bottom row comes first
    put16(bytes, 26, 1);               // planes
    put16(bytes, 28, 8);               // bits per pixel
    put32(bytes, 34, imageSize);
    // The colours used field claims the whole table of 256 entries.
    put32(bytes, 46, kPaletteEntries);
    // Reserved fields, compression, resolution and important colours stay 0.
}

void writeColourTable(QByteArray &bytes, const Palette &palette)
{
    int offset = kFileHeaderSize + kInfoHeaderSize;
    for (QRgb rgb : palette.colours()) {
        bytes[offset++] = char(qBlue(rgb));
        bytes[offset++] = char(qGreen(rgb));
        bytes[offset++] = char(qRed(rgb));
        offset++; // reserved, 0
    }
}

} // namespace

namespace BmpWriter {

QByteArray toBytes(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // Rows are padded to a multiple of 4 bytes: width 300 gives 300 and width 301 gives 304.
    const int stride = (width + 3) / 4 * 4;
    const quint32 imageSize = quint32(stride) * quint32(height);

    // The zero fill leaves the row padding and the reserved bytes of the headers and table at 0.
    QByteArray bytes(kPixelOffset + qsizetype(imageSize), '\0');
    writeHeaders(bytes, width, height, imageSize);

    Palette palette;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        // Row y from the top lands at file row height - 1 - y.
        auto *out = reinterpret_cast<unsigned char *>(bytes.data()) + kPixelOffset +
                    qsizetype(height - 1 - y) * stride;
        // Runs of one colour are the rule in credits, so the last match is tried first.
        QRgb previous = 0;
        // This pair already matches black's entry 0, so a run of black at the start of a row needs
        // no lookup.
        unsigned char previousIndex = 0;
        for (int x = 0; x < width; ++x) {
            // Alpha is dropped, so colours that differ only in alpha share one entry.
            const QRgb pixel = line[x] & RGB_MASK;
            if (pixel != previous) {
                previous = pixel;
                previousIndex = palette.indexOf(pixel);
            }
            out[x] = previousIndex;
        }
    }
    writeColourTable(bytes, palette);
    return bytes;
}

void save(const QImage &image, const QString &fileName)
{
    PictureFile::save(toBytes(image), fileName);
}

} // namespace BmpWriter
