/*
 * Swaps a node's text between the value it had when the command was built and the new one, finding
 * the node again by its path on every apply and revert.
 */
#include "session/SetTextCommand.h"

#include "document/CreditsDocument.h"

#include <QCoreApplication>

SetTextCommand::SetTextCommand(CreditsDocument &document, NodeSelection &selection,
                               const CreditsNode *node, const QString &text)
    : CreditsEditCommand(document, selection,
                         QCoreApplication::translate("SetTextCommand", "Text ändern")),
      m_path(pathOf(node)), m_oldText(node->text()), m_newText(text)
{
}

void SetTextCommand::apply()
{
    nodeAt(m_path)->setText(m_newText);
}

void SetTextCommand::revert()
{
    nodeAt(m_path)->setText(m_oldText);
}
