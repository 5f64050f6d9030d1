#pragma once

#include <QImage>

#include <functional>

// Gives block number block (from 1) of the credits picture as a 300 x 400 image, for those who
// take the blocks one by one rather than all at once.
using BlockSource = std::function<QImage(int block)>;
