#include "FileNames.h"

QString changeFileExt(const QString &name, const QString &extension)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return name + extension;
    return name.left(dot) + extension;
}
