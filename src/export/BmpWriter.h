#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes pictures as uncompressed 8-bit Windows bitmaps with a full colour table of 256
// entries, the only kind of picture RPG Maker imports. Entry 0 is black, which RPG Maker
// treats as the transparent colour; every other colour keeps its exact RGB value, in the
// order the rows first use it from the top. A picture of more than 256 colours maps the rest
// onto the nearest entry.
namespace BmpWriter {

inline const QString kExtension = QStringLiteral(".bmp");

QByteArray toBytes(const QImage &image);

// Writes the file safely. A file that cannot be created throws FileCreateError with its full
// path and the system's reason; the old file keeps its content on any error.
void save(const QImage &image, const QString &fileName);

} // namespace BmpWriter
