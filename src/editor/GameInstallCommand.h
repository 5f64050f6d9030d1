#pragma once

class CreditsSession;
class QWidget;
class UserDialogs;

// "Ins Spiel schreiben...": the blocks go into the game's Picture folder and the scrolling into
// a common event, after the user has seen what the game holds and agreed to every replacement.
// The game folder last written into is offered again the next time.
class GameInstallCommand {
public:
    GameInstallCommand(CreditsSession &session, UserDialogs &dialogs, QWidget *window);

    void installIntoGame();

private:
    CreditsSession &m_session;
    UserDialogs &m_dialogs;
    QWidget *m_window;
};
