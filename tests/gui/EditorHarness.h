#pragma once

#include "ScriptedDialogs.h"
#include "document/CreditsDocument.h"
#include "editor/CreditsTreeView.h"
#include "editor/MainWindow.h"
#include "session/CreditsSession.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

#include <QLineEdit>

#include <functional>
#include <optional>

class FontSettingsWindow;
class HelpWindow;
class PictureExportWindow;
class QLineEdit;
class TextEntryDialog;

// The document as text: sections separated by blanks, each followed by its entries in
// parentheses, as "Grafik(Anna,Ben) Musik". A node deeper than an entry nests further.
QString outline(const CreditsDocument &document);
// Builds the list from an outline of that form (texts without blanks, commas or parentheses).
void setOutline(CreditsDocument &document, const QString &text);
// Gives the session's credits the list of an outline, as the starting point of a test: built
// through the session's operations, with no history left and nothing to save.
void setOutline(CreditsSession &session, const QString &text);
// Adds sections with their entries through the session, then forgets the steps, as
// setOutline() does.
void addCredits(CreditsSession &session, const QList<std::pair<QString, QStringList>> &sections);
// The first node, in display order, with text; nullptr if there is none.
const CreditsNode *findNode(const CreditsDocument &document, const QString &text);
CreditsNode *findNode(CreditsDocument &document, const QString &text);

// While it exists, runs action once on the next modal window of type W, from inside that
// window's event loop as soon as it is shown.
template <typename W> class WhenShown {
public:
    explicit WhenShown(std::function<void(W *)> action) : m_action(std::move(action))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tryAnswer(); });
        m_timer.start(5);
    }
    bool answered() const { return m_answered; }

private:
    void tryAnswer()
    {
        auto *window = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        m_timer.stop();
        m_answered = true;
        m_action(window);
    }

    QTimer m_timer;
    std::function<void(W *)> m_action;
    bool m_answered = false;
};

// Keeps the settings the editor writes (the recently opened files) in a place of the tests'
// own, away from the user's.
struct TestSettings {
    TestSettings() { QStandardPaths::setTestModeEnabled(true); }
};

// The running editor: a session and its main window, shown.
class Editor {
public:
    Editor();
    // Makes the main window the active one again, as it is for the user once a dialog closed.
    void activate();

    TestSettings settings;
    ScriptedDialogs dialogs;
    CreditsSession session;
    MainWindow mainWindow{session, dialogs};
    const CreditsDocument &document = session.document();
    CreditsTreeView &tree;

    FontSettingsWindow *fontSettingsWindow() const;
    PictureExportWindow *pictureExportWindow() const;
    HelpWindow *helpWindow() const;
    TextEntryDialog *textEntryDialog() const;
    // The picture as the preview shows it once the event loop has run: the session's picture
    // of the credits as they are now, with the block frame if one is shown.
    QImage shownPicture();
    // Lets the editor finish what the last action started, as the event loop does before the
    // user sees the window again: the render pass and the views that follow it.
    void settle();

    template <typename T = QWidget> T *control(const char *name) const
    {
        return mainWindow.findChild<T *>(QLatin1StringView(name));
    }
    QPushButton *button(const char *name) const { return control<QPushButton>(name); }
    // The item of the preview's popup menu with the object name; nullptr if it has none.
    QAction *previewMenuItem(const char *name) const;
    // Clicks the button and answers the text entry dialog it opens: types text over the
    // selected initial text and presses Enter, or presses Esc for nothing. Returns the text
    // the dialog showed, or nothing when no dialog came.
    std::optional<QString> clickWithPrompt(const char *name, std::optional<QString> text);
    // The centre of node's row in the list's viewport.
    QPoint rowCentre(const CreditsNode *node) const;
    // The list's in-place editor while it is open, or nullptr.
    QLineEdit *inPlaceEditor() const;
    // Opens the in-place editor on the selected node with F2.
    QLineEdit *openInPlaceEditor();
    // Edits the selected node in place: types text over its text and ends with key.
    void editInPlace(const QString &text, Qt::Key key);
    // Selects the first node with text, or nothing for an empty text.
    void select(const QString &text);
    void select(const CreditsNode *node) { session.setSelectedNode(node); }
    // Presses keys in widget of the active main window, so that its shortcuts take them.
    void press(QWidget *widget, const QKeySequence &keys);
    // Triggers the main window's action with the object name, as its menu item does.
    void trigger(const char *action);
    // The titles and the list in one line: "title1|title2|outline".
    QString content() const;
    // The text of the selected node; a null string when nothing is selected.
    QString selectedText() const;
    // The picture a fresh render pass draws of the credits now: what the preview must show.
    QImage freshPicture() const;
};
