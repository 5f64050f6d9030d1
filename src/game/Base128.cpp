/*
 * Writes and reads LCF numbers as big-endian groups of 7 bits.
 */
#include "game/Base128.h"

namespace {

constexpr int kMaxBytes = 5;
constexpr unsigned char kMoreBit = 0x80;
constexpr unsigned char kValueBits = 0x7F;

} // namespace

namespace Base128 {

void append(QByteArray &out, quint32 value)
{
    char groups[kMaxBytes];
    int count = 0;
    // Groups are collected lowest first, then written from the top. For 300 the groups are 44 and
    // 2, and the output is 0x82 0x2C.
    do {
        groups[count++] = char(value & kValueBits);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.append(char(groups[--count] | kMoreBit));
    out.append(groups[0]);
}

QByteArray encoded(quint32 value)
{
    QByteArray out;
    append(out, value);
    return out;
}

std::optional<quint32> read(QByteArrayView data, qsizetype &offset)
{
    quint64 value = 0;
    // Five groups hold at most 35 bits, so the 64-bit accumulator cannot overflow before the
    // 32-bit check.
    for (qsizetype at = offset; at < data.size() && at - offset < kMaxBytes; ++at) {
        const auto byte = static_cast<unsigned char>(data[at]);
        value = (value << 7) | (byte & kValueBits);
        if ((byte & kMoreBit) == 0) {
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
            offset = at + 1;
            return quint32(value);
        }
    }
    return std::nullopt;
}

} // namespace Base128
