#pragma once

#include "render/BlockSource.h"

#include <QStringList>

class QWidget;

// Writing every block of the credits picture at once, as numbered bitmap files in one folder.
namespace PictureSetExport {

// The files for the pictures named pictureNames in folder.
QStringList fileNames(const QString &folder, const QStringList &pictureNames);
// Those of files that exist already.
QStringList existingFiles(const QStringList &files);
// The question before existing is replaced.
QString replaceQuestion(const QStringList &existing);
// Writes block n from blocks to files[n - 1], with a progress dialog over parent when it takes
// long. The first file that cannot be written ends the run with its FileCreateError; the files
// before it stay written.
void write(QWidget *parent, const BlockSource &blocks, const QStringList &files);

} // namespace PictureSetExport
