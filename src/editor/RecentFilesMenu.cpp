/*
 * Rebuilds its items from RecentFiles on each showFiles call and emits fileChosen with the stored
 * path of the item picked.
 */
#include "editor/RecentFilesMenu.h"

#include "editor/RecentFiles.h"

#include <QDir>

RecentFilesMenu::RecentFilesMenu(QWidget *parent) : QMenu(tr("Zuletzt geöffnet"), parent)
{
    setObjectName(QStringLiteral("recentFilesMenu"));
    showFiles();
}

void RecentFilesMenu::showFiles()
{
    // An item may be the one being triggered: it goes once its handler is over.
    for (QAction *item : actions()) {
        removeAction(item);
        item->deleteLater();
    }
    const QStringList files = RecentFiles::files();
    for (qsizetype number = 1; number <= files.size(); ++number) {
        const QString &file = files.at(number - 1);
        // A single & would mark a shortcut letter, so each & in the path is doubled; the leading
        // "&%1" makes the item's number its shortcut.
        const QString shown = QDir::toNativeSeparators(file).replace(u'&', QStringLiteral("&&"));
        QAction *item = addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
        item->setData(file);
        connect(item, &QAction::triggered, this, [this, file] { emit fileChosen(file); });
    }
    setEnabled(!files.isEmpty());
}
