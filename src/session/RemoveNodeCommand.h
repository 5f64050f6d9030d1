#pragma once

#include "document/CreditsSubtree.h"
#include "session/CreditsEditCommand.h"

// Deleting a node; a section goes with its entries, and comes back with them.
class RemoveNodeCommand : public CreditsEditCommand {
public:
    // text names the step: "Löschen" or "Ausschneiden".
    RemoveNodeCommand(CreditsDocument &document, NodeSelection &selection, const CreditsNode *node,
                      const QString &text);

protected:
    void apply() override;
    void revert() override;

private:
    NodePath m_path;
    CreditsSubtree m_removed;
};
