#pragma once

#include <QList>
#include <QUndoCommand>

#include <optional>

class CreditsDocument;
class CreditsNode;
class NodeSelection;

// One undoable change of the credits. Nodes are named by their rows from the top level down,
// never by pointer: a removal that is undone brings back new nodes at the old places.
//
// Undo puts back the selection the change found, redo the one it left the first time.
class CreditsEditCommand : public QUndoCommand {
public:
    using NodePath = QList<int>;

    void undo() final;
    void redo() final;

    // The rows of node from the top level down; empty for nullptr.
    static NodePath pathOf(const CreditsNode *node);

protected:
    CreditsEditCommand(CreditsDocument &document, NodeSelection &selection, const QString &text);

    // Makes the change; the first call is the user's edit itself.
    virtual void apply() = 0;
    virtual void revert() = 0;

    CreditsDocument &document() const { return m_document; }
    NodeSelection &selection() const { return m_selection; }
    // The node at path; nullptr for the empty path.
    CreditsNode *nodeAt(const NodePath &path) const;
    // The parent of the place path names: nullptr for the top level.
    CreditsNode *parentAt(const NodePath &path) const;

private:
    void select(const NodePath &path);

    CreditsDocument &m_document;
    NodeSelection &m_selection;
    NodePath m_selectionBefore;
    std::optional<NodePath> m_selectionAfter;
};
