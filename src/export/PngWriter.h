#pragma once

#include "render/BlockSource.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

// Writes the credits picture, or one block of it, as an indexed PNG, 300 pixels wide, row by
// row from its blocks, so that no image of the whole picture is needed however long the
// credits are. Entry 0 of the palette is black, and every colour keeps its exact value.
namespace PngWriter {

inline const QString kExtension = QStringLiteral(".png");
// The tallest picture written: most PNG readers, libpng among them, refuse taller ones.
constexpr int kMaxRows = 1000000;

// The PNG of blocks 1 to blockCount stacked from the top, with as few bits for each pixel as
// the palette allows: 1, 2, 4 or 8. Every pixel's colour must be in
// palette, of at most 256 entries, and the picture at most kMaxRows tall; otherwise throws an
// AbspannwerkError and writes nothing.
QByteArray toBytes(const QList<QRgb> &palette, int blockCount, const BlockSource &blocks);

// One block of 300 x 400 pixels, or blocks stacked (300 x 800, ...), as a PNG of its own, 8 bits
// for each pixel as games take it. Its palette is black and then the other colours in the
// order the rows first use them. An image of another size or of more than 256 colours throws
// as toBytes() does.
QByteArray blockToBytes(const QImage &blocks);

} // namespace PngWriter
