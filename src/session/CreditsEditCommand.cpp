/*
 * Base of the credit edits: it records the selection as a row path when built and after the first
 * redo, and restores it around the subclass's apply and revert.
 */
#include "session/CreditsEditCommand.h"

#include "document/CreditsDocument.h"
#include "session/NodeSelection.h"

CreditsEditCommand::CreditsEditCommand(CreditsDocument &document, NodeSelection &selection,
                                       const QString &text)
    : QUndoCommand(text), m_document(document), m_selection(selection),
      m_selectionBefore(pathOf(selection.selectedNode()))
{
}

void CreditsEditCommand::undo()
{
    revert();
    select(m_selectionBefore);
}

void CreditsEditCommand::redo()
{
    // The first redo records the selection the edit left; later redos restore that path, because
    // the nodes may have been recreated.
    apply();
    if (m_selectionAfter)
        select(*m_selectionAfter);
    else
        m_selectionAfter = pathOf(m_selection.selectedNode());
}

CreditsEditCommand::NodePath CreditsEditCommand::pathOf(const CreditsNode *node)
{
    NodePath path;
    // Walks up to the top level, prepending rows: entry row 2 of section row 1 gives [1, 2].
    for (; node; node = node->parent())
        path.prepend(node->row());
    return path;
}

CreditsNode *CreditsEditCommand::nodeAt(const NodePath &path) const
{
    if (path.isEmpty())
        return nullptr;
    CreditsNode *node = m_document.topLevelNode(path.first());
    for (qsizetype level = 1; level < path.size(); ++level)
        node = node->child(path.at(level));
    return node;
}

CreditsNode *CreditsEditCommand::parentAt(const NodePath &path) const
{
    // Drops the last row: [1, 2] gives section 1, and a one-row path leaves the empty path, hence
    // nullptr.
    return nodeAt(path.first(path.size() - 1));
}

void CreditsEditCommand::select(const NodePath &path)
{
    m_selection.setSelectedNode(nodeAt(path));
}
