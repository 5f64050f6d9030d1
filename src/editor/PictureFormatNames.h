#pragma once

#include <QStringList>

enum class PictureFormat;

// The picture formats as a list offers them, BMP first, for every place that lets the user
// choose one.
namespace PictureFormatNames {

QStringList names();
// The format of entry index of names().
PictureFormat format(int index);
int index(PictureFormat format);

} // namespace PictureFormatNames
