/*
 * Deletes the node at a stored path and restores it on undo: apply copies the node's subtree and
 * then removes the node, and revert inserts that copy at the path's last row under the path's
 * parent and expands the parent.
 */
#include "session/RemoveNodeCommand.h"

#include "document/CreditsDocument.h"

RemoveNodeCommand::RemoveNodeCommand(CreditsDocument &document, NodeSelection &selection,
                                     const CreditsNode *node, const QString &text)
    : CreditsEditCommand(document, selection, text), m_path(pathOf(node))
{
}

void RemoveNodeCommand::apply()
{
    CreditsNode *node = nodeAt(m_path);
    m_removed = CreditsSubtree::of(*node);
    document().remove(node);
}

void RemoveNodeCommand::revert()
{
    CreditsNode *parent = parentAt(m_path);
    insertSubtree(document(), parent, m_path.last(), m_removed);
    if (parent)
        parent->expand();
}
