#pragma once

#include "session/CreditsEditCommand.h"

// A node dragged before another node, with the level of its new place, or to the end: a
// section last in the list, an entry last in the last section. A drop that changes nothing
// leaves no step.
class MoveNodeCommand : public CreditsEditCommand {
public:
    // destination nullptr: to the end.
    MoveNodeCommand(CreditsDocument &document, NodeSelection &selection, const CreditsNode *node,
                    const CreditsNode *destination);

protected:
    void apply() override;
    void revert() override;

private:
    void moveToEnd(CreditsNode *node);

    NodePath m_from;
    // Known once the first move has been made by the document's rules.
    NodePath m_to;
    // Only for the first move; empty for the end.
    std::optional<NodePath> m_destination;
};
