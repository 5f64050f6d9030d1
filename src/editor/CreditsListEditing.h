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

    void inPlaceEditingAccepted(const CreditsNode *node, const QString &text) override;
    void keyPressedInList() override;
    // Deletes the selected node, as "Löschen" does; with nothing selected the key does nothing.
    void deleteKeyPressed() override;

private:
    std::optional<QString> promptForText(const QString &initialText);
    // The selected node, or nullptr after telling the user to select one.
    const CreditsNode *requireSelectedNode();

    CreditsSession &m_session;
    UserDialogs &m_dialogs;
    QWidget *m_window;
    // One dialog for all three buttons; it keeps the last text while hidden.
    std::unique_ptr<TextEntryDialog> m_textEntryDialog;
};
