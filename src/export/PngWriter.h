#pragma once

#include "render/BlockSource.h"

#include <QByteArray>
#include <QList>
#include <QRgb>

// Writes the credits picture as an 8-bit indexed PNG, 300 pixels wide, row by row from its
// blocks, so that no image of the whole picture is needed however long the credits are. The
// palette is given: entry 0 is black, and every colour keeps its exact value.
namespace PngWriter {

// The PNG of blocks 1 to blockCount stacked from the top. Every pixel's colour must be in
// palette, of at most 256 entries; otherwise throws an AbspannwerkError and writes nothing.
QByteArray toBytes(const QList<QRgb> &palette, int blockCount, const BlockSource &blocks);

} // namespace PngWriter
