#pragma once

#include <QObject>

class CreditsSession;
class QWidget;
class UserDialogs;

// The credits file: "Neu", "Öffnen" ("Laden"), "Speichern", "Speichern unter" ("Sichern"), the
// recently opened files, files dropped on the window, and the question about unsaved changes.
// Its dialogs and messages appear over window.
class CreditsFileCommands : public QObject {
    Q_OBJECT

public:
    CreditsFileCommands(CreditsSession &session, UserDialogs &dialogs, QWidget *window);

    void newCredits();
    void openCredits();
    // Saves into the current file, or asks for a name first; false when the user cancelled.
    bool saveCredits();
    // Asks for a name and saves; false when the user cancelled.
    bool saveCreditsAs();
    void openRecentFile(const QString &fileName);
    // Asks about unsaved changes, then loads.
    void loadAfterAsking(const QString &fileName);
    // Loads without asking, as the file given at start-up.
    void loadCredits(const QString &fileName);
    // Asks about unsaved changes; false when the user keeps them and stays.
    bool mayDiscardChanges();

signals:
    void recentFilesChanged();

private:
    // Credits that an ".rba" cannot hold go to its ".rbu" sibling once the user agrees; false
    // when the user does not.
    bool writeCredits(const QString &fileName);
    QString unicodeSaveQuestion(const QString &unicodeName) const;
    QString openFilter() const;
    void rememberRecentFile(const QString &fileName);

    CreditsSession &m_session;
    UserDialogs &m_dialogs;
    QWidget *m_window;
};
