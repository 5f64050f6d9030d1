/*
 * Keeps the list as one string list under a single QSettings key; each change reads the whole
 * list, edits it and writes it back.
 */
#include "editor/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kSettingsKey = QStringLiteral("recentFiles");

void store(const QStringList &files)
{
    QSettings().setValue(kSettingsKey, files);
}

} // namespace

namespace RecentFiles {

QStringList files()
{
    return QSettings().value(kSettingsKey).toStringList();
}

void add(const QString &fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList recent = files();
    recent.removeAll(path);
    recent.prepend(path);
    // Keeps only the newest kMaximum entries, so a ninth file pushes out the oldest.
    store(recent.mid(0, kMaximum));
}

void remove(const QString &fileName)
{
    QStringList recent = files();
    // Matches fileName exactly as given, without making it absolute the way add does.
    recent.removeAll(fileName);
    store(recent);
}

} // namespace RecentFiles
