#include "session/MoveNodeCommand.h"

#include "document/CreditsDocument.h"

#include <QCoreApplication>

namespace {

// Where a place named in the list without some node lies once that node is inserted: one row
// further down if the node went in before it among the same siblings.
CreditsEditCommand::NodePath placeAfterInsertion(CreditsEditCommand::NodePath path,
                                                 const CreditsEditCommand::NodePath &inserted)
{
    const qsizetype level = inserted.size() - 1;
    if (level < path.size() && path.first(level) == inserted.first(level) &&
        inserted.last() <= path.at(level))
        ++path[level];
    return path;
}

} // namespace

MoveNodeCommand::MoveNodeCommand(CreditsDocument &document, NodeSelection &selection,
                                 const CreditsNode *node, const CreditsNode *destination)
    : CreditsEditCommand(document, selection,
                         QCoreApplication::translate("MoveNodeCommand", "Verschieben")),
      m_from(pathOf(node)), m_destination(pathOf(destination))
{
}

void MoveNodeCommand::apply()
{
    CreditsNode *node = nodeAt(m_from);
    if (m_destination) {
        if (m_destination->isEmpty())
            moveToEnd(node);
        else
            node->moveBefore(nodeAt(*m_destination));
        // A section dropped with its entries shows them at its new place.
        node->expand();
        m_destination.reset();
        m_to = pathOf(node);
        setObsolete(m_to == m_from);
        return;
    }
    const NodePath toParent = placeAfterInsertion(m_to.first(m_to.size() - 1), m_from);
    document().moveNode(node, nodeAt(toParent), m_to.last());
}

void MoveNodeCommand::moveToEnd(CreditsNode *node)
{
    // Rows are counted after the move.
    CreditsDocument &list = document();
    if (node->level() == 0) {
        list.moveNode(node, nullptr, list.topLevelCount() - 1);
        return;
    }
    CreditsNode *lastSection = list.topLevelNode(list.topLevelCount() - 1);
    const int row = lastSection->childCount() - (node->parent() == lastSection ? 1 : 0);
    list.moveNode(node, lastSection, row);
    lastSection->expand();
}

void MoveNodeCommand::revert()
{
    const NodePath fromParent = placeAfterInsertion(m_from.first(m_from.size() - 1), m_to);
    document().moveNode(nodeAt(m_to), nodeAt(fromParent), m_from.last());
}
