/*
 * Picks where file dialogs open and keeps the last chosen folder under one settings key that every
 * caller shares. A given current file always wins over that stored folder, and each stored path is
 * made absolute first.
 */
#include "editor/DialogFolders.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kLastFolderKey = QStringLiteral("dialoge/ordner");

} // namespace

namespace DialogFolders {

QString startAt(const QString &currentFile)
{
    if (!currentFile.isEmpty())
        return QFileInfo(currentFile).absoluteFilePath();
    return QSettings().value(kLastFolderKey).toString();
}

QString startFolder(const QString &currentFile)
{
    return currentFile.isEmpty() ? startAt(currentFile) : QFileInfo(currentFile).absolutePath();
}

void rememberFile(const QString &fileName)
{
    rememberFolder(QFileInfo(fileName).absolutePath());
}

void rememberFolder(const QString &folder)
{
    QSettings().setValue(kLastFolderKey, QFileInfo(folder).absoluteFilePath());
}

} // namespace DialogFolders
