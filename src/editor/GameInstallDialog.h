#pragma once

#include "game/CreditsInstaller.h"
#include "render/BlockSource.h"

#include <QDialog>

#include <optional>

class EndingOptionsPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class UserDialogs;

// Asks where and how the credits go into a game: the game folder, the name of the common event,
// the base name of the pictures and how the ending runs (EndingOptionsPanel). While the user
// types it shows beside each field what the game holds (the engine, an event of that name that
// would be replaced, pictures that would be replaced, its own use of the picture numbers) or why
// the game cannot take the value, so that nothing comes as a surprise; "Schreiben" is offered only for a game that can take the credits. The
// game is read when the folder changes, not on every keystroke in the names.
class GameInstallDialog : public QDialog {
    Q_OBJECT

public:
    // blocks gives the credits' blocks for playing the ending as chosen.
    GameInstallDialog(UserDialogs &dialogs, const CreditsInstallation &proposal,
                      BlockSource blocks, QWidget *parent = nullptr);

    // The installation as the fields give it.
    CreditsInstallation installation() const;
    // What the game holds for it, or nothing while the fields name no game that can take it.
    const std::optional<InstallationCheck> &check() const { return m_check; }

private:
    void createControls();
    void browse();
    // Plays the ending with the options as they stand, over the game's background picture.
    void playCredits();
    // Reads the game of the folder field again.
    void readGame();
    // Shows what an installation would meet in the game as read.
    void updateCheck();
    void showCheck(const InstallationCheck &check);
    void fitMessages();
    // The message label beside a field (Field in the source).
    QLabel *labelOf(int field) const;

    UserDialogs &m_dialogs;
    int m_blockCount;
    BlockSource m_blocks;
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
    EndingOptionsPanel *m_options = nullptr;
    QPushButton *m_writeButton = nullptr;
};
