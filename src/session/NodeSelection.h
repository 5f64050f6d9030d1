#pragma once

class CreditsNode;

// The selected node of the credits list, as the undoable edits see it: undo and redo bring
// back the selection of their moment, so the list shows where the change happened.
class NodeSelection {
public:
    virtual const CreditsNode *selectedNode() const = 0;
    // Selects node, or nothing for nullptr.
    virtual void setSelectedNode(const CreditsNode *node) = 0;

protected:
    ~NodeSelection() = default;
};
