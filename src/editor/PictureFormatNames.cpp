/*
 * Maps between a position in the list of format names and a PictureFormat. Index 1 is PNG, and
 * every other index, including out-of-range ones, falls back to BMP.
 */
#include "editor/PictureFormatNames.h"

#include "export/PictureSet.h"

#include <QCoreApplication>

namespace PictureFormatNames {

QStringList names()
{
    return {QCoreApplication::translate("PictureFormatNames", "BMP (jede Version)"),
            QCoreApplication::translate("PictureFormatNames", "PNG, 8 Bit (kleinere Dateien)")};
}

PictureFormat format(int index)
{
    return index == 1 ? PictureFormat::Png : PictureFormat::Bmp;
}

int index(PictureFormat format)
{
    return format == PictureFormat::Png ? 1 : 0;
}

} // namespace PictureFormatNames
