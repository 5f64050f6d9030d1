#include "editor/CreditsListEditing.h"

#include "editor/CreditsClipboard.h"
#include "editor/HandlerGuard.h"
#include "editor/TextEntryDialog.h"
#include "editor/UserDialogs.h"
#include "session/CreditsSession.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>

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

// A node is one line of the picture: a text pasted with line breaks into the in-place editor
// or the dialog keeps its words on that line.
QString oneLine(QString text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    return text.replace(lineBreak, QStringLiteral(" "));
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
}

void CreditsListEditing::removeSelectedNode()
{
    if (const CreditsNode *selected = requireSelectedNode())
        m_session.remove(selected, removeStep());
}

void CreditsListEditing::copySelectedNode()
{
    if (const CreditsNode *selected = requireSelectedNode())
        CreditsClipboard::put(*selected);
}

void CreditsListEditing::cutSelectedNode()
{
    if (const CreditsNode *selected = requireSelectedNode()) {
        CreditsClipboard::put(*selected);
        m_session.remove(selected, cutStep());
    }
}

void CreditsListEditing::pasteCredits()
{
    using CreditsPlainText::Target;
    const Target target = m_session.selectedNode() ? Target::Section : Target::List;
    const CreditsPlainText::Credits credits = CreditsClipboard::take(target);
    if (credits.isEmpty()) {
        m_dialogs.showMessage(
            m_window, QCoreApplication::translate("CreditsListEditing",
                                                  "Die Zwischenablage enthält keinen Text!"));
        return;
    }
    m_session.paste(credits);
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
    return oneLine(dialog.textEdit()->text());
}

void CreditsListEditing::inPlaceEditingAccepted(const CreditsNode *node, const QString &text)
{
    runHandler(m_dialogs, m_window, [&] { m_session.setText(node, oneLine(text)); });
}

void CreditsListEditing::deleteKeyPressed()
{
    runHandler(m_dialogs, m_window, [&] {
        if (const CreditsNode *selected = m_session.selectedNode())
            m_session.remove(selected, removeStep());
    });
}

void CreditsListEditing::keyPressedInList()
{
    runHandler(m_dialogs, m_window, [&] {
        // A key in the list takes the block frame away, as a fresh pass did; with exactly one
        // node the frame drawn by a press in the preview stays.
        if (m_session.document().count() != 1)
            m_session.clearBlockFrame();
    });
}
