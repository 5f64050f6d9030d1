#pragma once

#include "PictureOracle.h"

#include <QImage>
#include <QList>

class FramedPicture;

// The picture as the preview shows it, painted block by block as its widget paints the rows in
// view, from the top to the end of the picture's last block.
QImage shownPicture(FramedPicture &preview);
// Rows of picture that are mostly white: the top and bottom lines of a drawn block frame.
QList<int> frameLines(const QImage &picture);
// True when every pixel of picture is black.
bool isAllBlack(const QImage &picture);
