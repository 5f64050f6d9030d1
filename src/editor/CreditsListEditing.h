#pragma once

#include "editor/CreditsTreeHandlers.h"

#include <memory>
#include <optional>

class CreditsNode;
class CreditsSession;
class CreditsTreeView;
class QString;
class QWidget;
class TextEntryDialog;
class UserDialogs;

// Editing of sections and entries: "Neuer Abschnitt", "Neuer Eintrag" and "Text ändern" with the
// text entry dialog, deleting, copy and paste as indented text, and the list's in-place editing
// and Delete key. Every change is an operation of the session, and so a step of its history.
class CreditsListEditing : public CreditsTreeHandlers {
public:
    // window: where the text entry dialog and the messages appear.
    CreditsListEditing(CreditsSession &session, UserDialogs &dialogs, QWidget *window);
    ~CreditsListEditing();

    void addSection();
    void addEntry();
    void editSelectedText();
    void removeSelectedNode();
    void copySelectedNode();
    void cutSelectedNode();
    void pasteCredits();

    // Whether the Delete key may delete the selected node: not while a text is edited in
    // place, and not before the first edit or load.
    bool deleteKeyEnabled() const { return m_deleteKeyEnabled; }
    void setDeleteKeyEnabled(bool enabled) { m_deleteKeyEnabled = enabled; }
    // The session holds other credits now: new ones, or those of a file, however far it was
    // read. The Delete key waits for the first edit of new credits.
    void creditsReplaced();

    void inPlaceEditingStarted(const CreditsNode *node) override;
    void inPlaceEditingAccepted(const CreditsNode *node, const QString &text) override;
    void keyPressedInList(int key) override;

private:
    std::optional<QString> promptForText(const QString &initialText);
    // The selected node, or nullptr after telling the user to select one.
    const CreditsNode *requireSelectedNode();

    CreditsSession &m_session;
    UserDialogs &m_dialogs;
    QWidget *m_window;
    // One dialog for all three buttons; it keeps the last text while hidden.
    std::unique_ptr<TextEntryDialog> m_textEntryDialog;
    bool m_deleteKeyEnabled = false;
};
