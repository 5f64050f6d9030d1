#include "editor/CreditsListEditing.h"

#include "document/CreditsPlainText.h"
#include "editor/HandlerGuard.h"
#include "editor/TextEntryDialog.h"
#include "editor/UserDialogs.h"
#include "session/CreditsSession.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

// The names of the history's steps, in the language of the running program.
QString removeStep()
{
    return QCoreApplication::translate("CreditsListEditing", "Löschen");
}

QString cutStep()
{
    return QCoreApplication::translate("CreditsListEditing", "Ausschneiden");
}

} // namespace

CreditsListEditing::CreditsListEditing(CreditsSession &session, UserDialogs &dialogs,
                                       QWidget *window)
    : m_session(session), m_dialogs(dialogs), m_window(window),
      m_textEntryDialog(std::make_unique<TextEntryDialog>())
{
}

CreditsListEditing::~CreditsListEditing() = default;

void CreditsListEditing::addSection()
{
    const std::optional<QString> text =
        promptForText(QCoreApplication::translate("CreditsListEditing", "Neuer Abschnitt"));
    if (!text)
        return;
    // At the very end of the list, whatever is selected.
    m_session.addSection(*text);
    m_deleteKeyEnabled = true;
}

void CreditsListEditing::addEntry()
{
    const CreditsNode *selected = m_session.selectedNode();
    if (!selected) {
        m_dialogs.showMessage(m_window, QCoreApplication::translate(
                                            "CreditsListEditing", "Abschnitt muss markiert sein!"));
        return;
    }
    const std::optional<QString> text =
        promptForText(QCoreApplication::translate("CreditsListEditing", "Neuer Eintrag"));
    if (!text)
        return;
    m_session.addEntry(selected, *text);
    m_deleteKeyEnabled = true;
}

void CreditsListEditing::editSelectedText()
{
    const CreditsNode *selected = requireSelectedNode();
    if (!selected)
        return;
    const std::optional<QString> text = promptForText(selected->text());
    if (!text)
        return;
    m_session.setText(selected, *text);
    m_deleteKeyEnabled = true;
}

void CreditsListEditing::removeSelectedNode()
{
    // Unlike the Delete key in the list, the command needs no edit before it: it is chosen
    // on purpose, and it can be undone.
    if (const CreditsNode *selected = requireSelectedNode())
        m_session.remove(selected, removeStep());
}

void CreditsListEditing::copySelectedNode()
{
    if (const CreditsNode *selected = requireSelectedNode())
        QGuiApplication::clipboard()->setText(CreditsPlainText::fromNode(*selected));
}

void CreditsListEditing::cutSelectedNode()
{
    if (const CreditsNode *selected = requireSelectedNode()) {
        QGuiApplication::clipboard()->setText(CreditsPlainText::fromNode(*selected));
        m_session.remove(selected, cutStep());
    }
}

void CreditsListEditing::pasteCredits()
{
    // Indented text, so that credits can come from and go to any text editor or list.
    using CreditsPlainText::Target;
    const Target target = m_session.selectedNode() ? Target::Section : Target::List;
    const CreditsPlainText::Credits credits =
        CreditsPlainText::parse(QGuiApplication::clipboard()->text(), target);
    if (credits.isEmpty()) {
        m_dialogs.showMessage(
            m_window, QCoreApplication::translate("CreditsListEditing",
                                                  "Die Zwischenablage enthält keinen Text!"));
        return;
    }
    m_session.paste(credits);
    m_deleteKeyEnabled = true;
}

void CreditsListEditing::creditsReplaced()
{
    m_deleteKeyEnabled = m_session.document().count() > 0;
}

const CreditsNode *CreditsListEditing::requireSelectedNode()
{
    const CreditsNode *selected = m_session.selectedNode();
    if (!selected)
        m_dialogs.showMessage(
            m_window, QCoreApplication::translate("CreditsListEditing",
                                                  "Abschnitt oder Eintrag muss markiert sein!"));
    return selected;
}

std::optional<QString> CreditsListEditing::promptForText(const QString &initialText)
{
    TextEntryDialog &dialog = *m_textEntryDialog;
    dialog.move(m_window->frameGeometry().center() - dialog.rect().center());
    dialog.textEdit()->setText(initialText);
    dialog.textEdit()->selectAll();
    // The dialog remembers the control last used; typing must replace the selected text.
    dialog.textEdit()->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textEdit()->text();
}

void CreditsListEditing::inPlaceEditingStarted(const CreditsNode *)
{
    // The Delete key now belongs to the editor's text.
    m_deleteKeyEnabled = false;
}

void CreditsListEditing::inPlaceEditingAccepted(const CreditsNode *node, const QString &text)
{
    runHandler(m_dialogs, m_window, [&] {
        m_session.setText(node, text);
        m_deleteKeyEnabled = true;
    });
}

void CreditsListEditing::keyPressedInList(int key)
{
    runHandler(m_dialogs, m_window, [&] {
        if (key == Qt::Key_Delete && m_deleteKeyEnabled) {
            if (const CreditsNode *selected = m_session.selectedNode())
                m_session.remove(selected, removeStep());
        }
        if (m_session.document().count() == 0)
            m_deleteKeyEnabled = false;
        // A key in the list takes the block frame away, as a fresh pass did; with exactly one
        // node the frame drawn by a press in the preview stays.
        if (m_session.document().count() != 1)
            m_session.clearBlockFrame();
    });
}
