#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The numbers of RPG Maker's LCF files: big-endian groups of 7 bits, the high bit set on every
// byte but the last. A negative number is stored as its unsigned 32-bit value, so no number
// takes more than 5 bytes.
namespace Base128 {

void append(QByteArray &out, quint32 value);
QByteArray encoded(quint32 value);

// Reads the number at offset and moves offset past it. Returns nothing, and leaves offset
// alone, when the number runs past the end of data or does not fit into 32 bits.
std::optional<quint32> read(QByteArrayView data, qsizetype &offset);

} // namespace Base128
