#pragma once

#include <QMenu>

// "Zuletzt geöffnet": the recently opened credits files, numbered, newest first; disabled while
// there are none.
class RecentFilesMenu : public QMenu {
    Q_OBJECT

public:
    explicit RecentFilesMenu(QWidget *parent = nullptr);

    // Lists the files as they are now.
    void showFiles();

signals:
    void fileChosen(const QString &fileName);
};
