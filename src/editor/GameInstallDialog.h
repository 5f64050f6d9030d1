#pragma once

#include "game/CreditsInstaller.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class UserDialogs;

// Asks where the credits go into a game: the game folder, the name of the common event and the
// base name of the pictures. While the user types it shows what the game holds (the engine, an
// event of that name that would be replaced, pictures that would be replaced), so that nothing
// comes as a surprise; "Schreiben" is offered only for a game that can take the credits. The
// game is read when the folder changes, not on every keystroke in the names.
class GameInstallDialog : public QDialog {
    Q_OBJECT

public:
    GameInstallDialog(UserDialogs &dialogs, const CreditsInstallation &proposal,
                      QWidget *parent = nullptr);

    // The installation as the fields give it.
    CreditsInstallation installation() const;
    // What the game holds for it, or nothing while the fields name no game that can take it.
    const std::optional<InstallationCheck> &check() const { return m_check; }

private:
    void createControls();
    void browse();
    // Reads the game of the folder field again.
    void readGame();
    // Shows what an installation would meet in the game as read.
    void updateCheck();
    void showCheck(const InstallationCheck &check);

    UserDialogs &m_dialogs;
    int m_blockCount;
    std::optional<GameInstallTarget> m_game;
    QString m_gameRefusal; // why the folder field names no game that can be read
    std::optional<InstallationCheck> m_check;

    QLineEdit *m_gameFolderEdit = nullptr;
    QPushButton *m_browseButton = nullptr;
    QLabel *m_engineLabel = nullptr;
    QLineEdit *m_eventNameEdit = nullptr;
    QLabel *m_eventLabel = nullptr;
    QLineEdit *m_pictureBaseEdit = nullptr;
    QLabel *m_picturesLabel = nullptr;
    QPushButton *m_writeButton = nullptr;
};
