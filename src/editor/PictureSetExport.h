#pragma once

#include "render/BlockSource.h"

#include <QStringList>

class PictureSet;
class QWidget;

// Writing every block of the credits picture at once, as the numbered pictures of a set.
namespace PictureSetExport {

// The question before the files named existing of pictures are replaced.
QString replaceQuestion(const PictureSet &pictures, const QStringList &existing);
// Writes pictures from blocks, with a progress dialog over parent when it takes long. The first
// file that cannot be written ends the run with its FileCreateError; the files before it stay
// written.
void write(QWidget *parent, const PictureSet &pictures, const BlockSource &blocks);

} // namespace PictureSetExport
