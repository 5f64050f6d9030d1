// Editing of sections and entries: the three buttons with the text entry dialog, in-place
// editing, the Delete key, drag and drop, and the refusal to collapse.

#include "editor/MainWindow.h"

#include "editor/CreditsTreeView.h"
#include "editor/EditorWindows.h"
#include "editor/TextEntryDialog.h"
#include "editor/UserDialogs.h"

#include <QLineEdit>

void TForm1::NewAbsClick()
{
    const std::optional<QString> text = textPrompt(QStringLiteral("Neuer Abschnitt"));
    if (!text)
        return;
    // At the very end of the list, whatever is selected.
    m_document.Add(nullptr, *text);
    CompileClick();
    CanDelete = true;
}

void TForm1::NewEntryClick()
{
    CreditsNode *selected = m_treeView1->Selected();
    if (!selected) {
        m_dialogs.showMessage(this, QStringLiteral("Abschnitt muss markiert sein!"));
        return;
    }
    const std::optional<QString> text = textPrompt(QStringLiteral("Neuer Eintrag"));
    if (!text)
        return;
    // At the end of the section, also when one of its entries is selected.
    CreditsNode *section = selected->Level() == 0 ? selected : selected->Parent();
    m_document.AddChild(section, *text);
    selected->Expand(false);
    CompileClick();
    CanDelete = true;
}

void TForm1::Button1Click()
{
    CreditsNode *selected = m_treeView1->Selected();
    if (!selected) {
        m_dialogs.showMessage(this, QStringLiteral("Abschnitt oder Eintrag muss markiert sein!"));
        return;
    }
    const std::optional<QString> text = textPrompt(selected->Text());
    if (!text)
        return;
    selected->setText(*text);
    CompileClick();
    CanDelete = true;
}

std::optional<QString> TForm1::textPrompt(const QString &initialText)
{
    TForm5 &form5 = *m_forms.Form5();
    form5.move(frameGeometry().center() - form5.rect().center());
    form5.Edit1()->setText(initialText);
    form5.Edit1()->selectAll();
    // The dialog remembers the control last used; typing must replace the selected text.
    form5.Edit1()->setFocus();
    if (form5.exec() != QDialog::Accepted)
        return std::nullopt;
    return form5.Edit1()->text();
}

void TForm1::TreeView1Editing(CreditsNode *)
{
    // The Delete key now belongs to the editor's text.
    CanDelete = false;
}

void TForm1::TreeView1Edited(CreditsNode *node, const QString &text)
{
    guarded([&] {
        node->setText(text);
        CompileClick();
        CanDelete = true;
    });
}

void TForm1::TreeView1KeyDown(int key)
{
    guarded([&] {
        if (key == Qt::Key_Delete && CanDelete) {
            if (CreditsNode *selected = m_treeView1->Selected())
                m_document.Delete(selected);
        }
        if (m_document.Count() == 0)
            CanDelete = false;
        // With exactly one node a block frame drawn by a press in the preview stays.
        if (m_document.Count() != 1)
            CompileClick();
        FormKeyDown(key);
    });
}

bool TForm1::TreeView1DragOver(int x, int y)
{
    const CreditsNode *dragged = m_treeView1->Selected();
    if (!dragged || !dragged->HasChildren())
        return true;
    // A section with entries goes before sections only: its entries must stay at level 1.
    // Over no node the drop would go to the last highlighted node, which may be an entry.
    const CreditsNode *target = m_treeView1->GetNodeAt(x, y);
    return target && target->Level() == 0;
}

void TForm1::TreeView1DragDrop()
{
    guarded([this] {
        CreditsNode *target = m_treeView1->DropTarget();
        CreditsNode *dragged = m_treeView1->Selected();
        if (!target || !dragged)
            return;
        dragged->MoveTo(target, naInsert);
        if (CreditsNode *parent = target->Parent())
            parent->Expand(false);
        dragged->Expand(false);
        CompileClick();
    });
}

bool TForm1::TreeView1Collapsing(CreditsNode *)
{
    return false;
}
