#pragma once

#include <QString>

#include <memory>
#include <vector>

class CreditsDocument;

// One line of the credits list: a section (level 0) or one of its entries (level 1). The text
// keeps any script prefix as typed; only the render pass interprets it.
class CreditsNode {
public:
    const QString &text() const { return m_text; }
    void setText(const QString &text);

    // Number of ancestors: 0 for a section, 1 for an entry.
    int level() const;
    // The owning section, or nullptr for a section.
    const CreditsNode *parent() const;
    CreditsNode *parent();
    bool hasChildren() const { return !m_children.empty(); }
    // Position among the siblings, from 0.
    int row() const { return m_row; }
    // Position in display order over the whole list, from 0.
    int absoluteIndex() const;

    int childCount() const { return int(m_children.size()); }
    const CreditsNode *child(int row) const { return m_children[std::size_t(row)].get(); }
    CreditsNode *child(int row) { return m_children[std::size_t(row)].get(); }

    // Moves the node with its descendants directly before destination, as a child of the
    // destination's parent. The node takes the level of its new place.
    void moveBefore(CreditsNode *destination);
    // Shows the node's children in the list.
    void expand();
    bool expanded() const { return m_expanded; }

    bool isDescendantOf(const CreditsNode *ancestor) const;
    // Number of nodes in this subtree, the node itself included.
    int subtreeSize() const { return m_subtreeSize; }

private:
    friend class CreditsDocument;
    CreditsNode(CreditsDocument *document, CreditsNode *parent, QString text);

    CreditsNode *insertChild(int row, std::unique_ptr<CreditsNode> node);
    std::unique_ptr<CreditsNode> takeChild(int row);
    void renumberChildrenFrom(int row);
    // Adds nodes to the subtree size of this node and of its ancestors.
    void addToSubtreeSizes(int nodes);
    // Pre-order neighbours within the document; nullptr past either end.
    CreditsNode *nextInDisplayOrder() const;
    CreditsNode *previousInDisplayOrder() const;
    CreditsNode *lastDescendant();

    CreditsDocument *m_document;
    CreditsNode *m_parent; // the document's invisible root for sections
    QString m_text;
    std::vector<std::unique_ptr<CreditsNode>> m_children;
    int m_row = 0;
    // Kept up to date as children come and go: walking by index adds up the sizes of whole
    // sections.
    int m_subtreeSize = 1;
    bool m_expanded = false;
};
