// Copy, cut and paste of sections and entries as indented plain text, so that credits can come
// from and go to any text editor or list.

#include "editor/MainWindow.h"

#include "document/CreditsPlainText.h"
#include "editor/CreditsTreeView.h"
#include "editor/UserDialogs.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

void putOnClipboard(const CreditsNode &node)
{
    QGuiApplication::clipboard()->setText(CreditsPlainText::fromNode(node));
}

} // namespace

void MainWindow::copySelectedNode()
{
    if (const CreditsNode *selected = requireSelectedNode())
        putOnClipboard(*selected);
}

void MainWindow::cutSelectedNode()
{
    if (CreditsNode *selected = requireSelectedNode()) {
        putOnClipboard(*selected);
        removeNode(selected, QStringLiteral("Ausschneiden"));
        render();
    }
}

void MainWindow::pasteCredits()
{
    using CreditsPlainText::Target;
    const Target target = m_sectionTree->selectedNode() ? Target::Section : Target::List;
    const CreditsPlainText::Credits credits =
        CreditsPlainText::parse(QGuiApplication::clipboard()->text(), target);
    if (credits.isEmpty()) {
        m_dialogs.showMessage(this, QStringLiteral("Die Zwischenablage enthält keinen Text!"));
        return;
    }
    pushEdit(InsertNodesCommand::paste(m_document, *m_sectionTree, credits));
    render();
    m_deleteKeyEnabled = true;
}
