#pragma once

#include <QObject>

class CreditsSession;
class FontSet;
class QWidget;
class UserDialogs;

// The font file as the main window uses it: a font file given at start or dropped on the
// window, the font file of the last run, the way back to the standard fonts, and the question
// about unsaved font changes. The font file last loaded or saved is remembered in the user's
// settings and loaded at the next start.
class FontFileCommands : public QObject {
    Q_OBJECT

public:
    FontFileCommands(CreditsSession &session, UserDialogs &dialogs, QWidget *window);

    // The fonts of fileName, one step of the history.
    void loadFonts(const QString &fileName);
    // The fonts of the font file remembered from the last run, if there is one.
    void openLastFontFile();
    // The standard fonts, one step of the history; the next start begins with them too.
    void useStandardFonts();
    // The font window wrote fonts to fileName or read them from it.
    void fontFileUsed(const QString &fileName, const FontSet &fonts);
    // Asks about unsaved font changes; false when the user keeps them and stays.
    bool mayDiscardFontChanges();

private:
    bool saveFonts();
    void remember(const QString &fileName);

    CreditsSession &m_session;
    UserDialogs &m_dialogs;
    QWidget *m_window;
};
