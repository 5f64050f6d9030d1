#pragma once

#include "render/RenderPass.h"

#include <QStringList>

// The credits picture is exported in blocks of 300 x 400 pixels; block n (from 1) covers the
// rows (n - 1) * 400 to n * 400 - 1.
constexpr int kBlockWidth = RenderPass::kPictureWidth;
constexpr int kBlockHeight = RenderPass::kBlockHeight;

// Number of blocks that the rows 0 to usedHeight - 1 touch.
int blockCount(int usedHeight);

// The picture name of block number block in a set called base: base and the number with at
// least two digits, "credits01". RPG Maker names a picture after its file without ".bmp".
QString blockPictureName(const QString &base, int block);
// The names of blocks 1 to count.
QStringList blockPictureNames(const QString &base, int count);
