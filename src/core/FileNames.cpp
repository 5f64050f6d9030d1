/*
 * Gives a file name a chosen extension, replacing only an extension in the last path component.
 */
#include "core/FileNames.h"

QString changeFileExt(const QString &name, const QString &extension)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    // Also true when there is no dot at all, or when the last dot is in a folder, so "a.b/c"
    // becomes "a.b/c.rba".
    if (dot <= slash)
        return name + extension;
    return name.left(dot) + extension;
}

QString withDialogExtension(const QString &name, const QString &extension)
{
    if (name.endsWith(extension, Qt::CaseInsensitive))
        return name;
    return changeFileExt(name, extension);
}
