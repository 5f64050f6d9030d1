#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the 8-bit code page of the credits and font files, as a mapping that is
// bijective over all 256 byte values: the five bytes the code page leaves undefined map to
// the C1 control characters of the same number, so any file loads and saves unchanged.
namespace AnsiCodec {

QString decode(QByteArrayView bytes);
QChar decodeByte(unsigned char byte);

// True when every character of text has a byte in the code page.
bool canEncode(const QString &text);
bool canEncode(QChar ch);

// Characters without a byte are written as '?'; callers that must not lose text check
// canEncode() first.
QByteArray encode(const QString &text);

} // namespace AnsiCodec
