/*
 * Converts between bytes and UTF-16 text at one character per byte. Bytes 0x80 to 0x9F go through
 * the 32-entry table, and every other byte is its own code point; encoding reverses this by a
 * range check or a table search.
 */
#include "core/AnsiCodec.h"

#include <array>

namespace {

// Bytes 0x80..0x9F; everything else is the Latin-1 code point of the same number.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returns the byte for ch, or -1 when the code page has none.
int byteFor(QChar ch)
{
    const char16_t unicode = ch.unicode();
    // Characters below 0x80 and from 0xA0 to 0xFF are their own byte. Only the rest are searched
    // in the table, where the position found gives the byte: entry 5 yields 0x85.
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF))
        return unicode;
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == unicode)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

namespace AnsiCodec {

QChar decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHighControlRange[byte - 0x80]);
    return QChar(char16_t(byte));
}

QString decode(QByteArrayView bytes)
{
    // Sized once to the byte count, since each byte yields exactly one character and the loop
    // fills every slot.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char byte : bytes)
        *out++ = decodeByte(static_cast<unsigned char>(byte));
    return text;
}

bool canEncode(QChar ch)
{
    return byteFor(ch) >= 0;
}

bool canEncode(const QString &text)
{
    for (QChar ch : text) {
        if (!canEncode(ch))
            return false;
    }
    return true;
}

QByteArray encode(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    // Works per UTF-16 unit, so a character outside the Basic Multilingual Plane, held as two
    // surrogates, becomes two question marks.
    for (QChar ch : text) {
        const int byte = byteFor(ch);
        *out++ = static_cast<char>(byte >= 0 ? byte : '?');
    }
    return bytes;
}

} // namespace AnsiCodec
