// Editing of sections and entries: the three buttons with the text entry dialog, in-place
// editing, the Delete key, drag and drop, and the refusal to collapse. Each change is a step of
// the history.

#include "editor/MainWindow.h"

#include "editor/CreditsTreeView.h"
#include "editor/EditorWindows.h"
#include "editor/TextEntryDialog.h"
#include "editor/UserDialogs.h"

#include <QLineEdit>

void MainWindow::addSection()
{
    const std::optional<QString> text = promptForText(QStringLiteral("Neuer Abschnitt"));
    if (!text)
        return;
    // At the very end of the list, whatever is selected.
    pushEdit(InsertNodesCommand::newSection(m_document, *m_sectionTree, *text));
    render();
    m_deleteKeyEnabled = true;
}

void MainWindow::addEntry()
{
    CreditsNode *selected = m_sectionTree->selectedNode();
    if (!selected) {
        m_dialogs.showMessage(this, QStringLiteral("Abschnitt muss markiert sein!"));
        return;
    }
    const std::optional<QString> text = promptForText(QStringLiteral("Neuer Eintrag"));
    if (!text)
        return;
    // At the end of the section, also when one of its entries is selected; the section
    // expands.
    CreditsNode *section = selected->level() == 0 ? selected : selected->parent();
    pushEdit(InsertNodesCommand::newEntry(m_document, *m_sectionTree, section, *text));
    render();
    m_deleteKeyEnabled = true;
}

void MainWindow::editSelectedText()
{
    CreditsNode *selected = requireSelectedNode();
    if (!selected)
        return;
    const std::optional<QString> text = promptForText(selected->text());
    if (!text)
        return;
    if (*text != selected->text())
        pushEdit(new SetTextCommand(m_document, *m_sectionTree, selected, *text));
    render();
    m_deleteKeyEnabled = true;
}

CreditsNode *MainWindow::requireSelectedNode()
{
    CreditsNode *selected = m_sectionTree->selectedNode();
    if (!selected)
        m_dialogs.showMessage(this, QStringLiteral("Abschnitt oder Eintrag muss markiert sein!"));
    return selected;
}

void MainWindow::removeSelectedNode()
{
    // Unlike the Delete key in the list, the command needs no edit before it: it is chosen
    // on purpose, and it can be undone.
    if (CreditsNode *selected = requireSelectedNode()) {
        removeNode(selected, QStringLiteral("Löschen"));
        render();
    }
}

void MainWindow::removeNode(CreditsNode *node, const QString &what)
{
    pushEdit(new RemoveNodeCommand(m_document, *m_sectionTree, node, what));
}

std::optional<QString> MainWindow::promptForText(const QString &initialText)
{
    TextEntryDialog &dialog = *m_windows.textEntryDialog();
    dialog.move(frameGeometry().center() - dialog.rect().center());
    dialog.textEdit()->setText(initialText);
    dialog.textEdit()->selectAll();
    // The dialog remembers the control last used; typing must replace the selected text.
    dialog.textEdit()->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textEdit()->text();
}

void MainWindow::inPlaceEditingStarted(CreditsNode *)
{
    // The Delete key now belongs to the editor's text.
    m_deleteKeyEnabled = false;
}

void MainWindow::inPlaceEditingAccepted(CreditsNode *node, const QString &text)
{
    guarded([&] {
        if (text != node->text())
            pushEdit(new SetTextCommand(m_document, *m_sectionTree, node, text));
        render();
        m_deleteKeyEnabled = true;
    });
}

void MainWindow::keyPressedInList(int key)
{
    guarded([&] {
        if (key == Qt::Key_Delete && m_deleteKeyEnabled) {
            if (CreditsNode *selected = m_sectionTree->selectedNode())
                removeNode(selected, QStringLiteral("Löschen"));
        }
        if (m_document.count() == 0)
            m_deleteKeyEnabled = false;
        // With exactly one node a block frame drawn by a press in the preview stays.
        if (m_document.count() != 1)
            render();
        handleHelpKey(key);
    });
}

bool MainWindow::acceptsDropAt(int x, int y)
{
    const CreditsNode *dragged = m_sectionTree->selectedNode();
    if (!dragged || !dragged->hasChildren())
        return true;
    // A section with entries goes before sections only: its entries must stay at level 1.
    // Over no node the drop would go to the last highlighted node, which may be an entry.
    const CreditsNode *target = m_sectionTree->nodeAtPoint(x, y);
    return target && target->level() == 0;
}

void MainWindow::dropSelectedNode()
{
    guarded([this] {
        CreditsNode *target = m_sectionTree->dropTarget();
        CreditsNode *dragged = m_sectionTree->selectedNode();
        if (!target || !dragged)
            return;
        pushEdit(new MoveNodeCommand(m_document, *m_sectionTree, dragged, target));
        if (CreditsNode *parent = target->parent())
            parent->expand();
        dragged->expand();
        render();
    });
}

bool MainWindow::mayCollapse(CreditsNode *)
{
    return false;
}
