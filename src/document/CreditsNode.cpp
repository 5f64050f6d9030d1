/*
 * Keeps the credits tree: each node owns its children through unique_ptr and caches its row and
 * the size of its subtree, and insertChild and takeChild keep both up to date, so absoluteIndex
 * can skip whole earlier siblings by their sizes and take a section's start from the document.
 * Sections hang under an invisible root, which level() and parent() hide; changes are announced
 * through the document's signals.
 */
#include "document/CreditsNode.h"

#include "document/CreditsDocument.h"

CreditsNode::CreditsNode(CreditsDocument *document, CreditsNode *parent, QString text)
    : m_document(document), m_parent(parent), m_text(std::move(text))
{
}

void CreditsNode::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit m_document->textChanged(this);
}

int CreditsNode::level() const
{
    // Starts at -1 because the invisible root is an ancestor of every section.
    int level = -1;
    for (const CreditsNode *ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        ++level;
    return level;
}

const CreditsNode *CreditsNode::parent() const
{
    return m_document->publicParent(m_parent);
}

CreditsNode *CreditsNode::parent()
{
    return m_document->publicParent(m_parent);
}

int CreditsNode::absoluteIndex() const
{
    int index = 0;
    const CreditsNode *node = this;
    // Example: an entry at row 2 under the section at row 5 adds the sizes of rows 0 and 1 (2),
    // then 1 for the section, giving 3; with sectionStarts()[5] at 10 the result is 13.
    for (; node->m_parent && node->m_parent->m_parent; node = node->m_parent) {
        const CreditsNode *parent = node->m_parent;
        for (int row = 0; row < node->m_row; ++row)
            index += parent->child(row)->subtreeSize();
        ++index; // the parent itself comes before its children
    }
    // node is a section now, or the root.
    return node->m_parent ? index + m_document->sectionStarts()[std::size_t(node->m_row)] : index;
}

bool CreditsNode::isDescendantOf(const CreditsNode *ancestor) const
{
    for (const CreditsNode *node = m_parent; node; node = node->m_parent) {
        if (node == ancestor)
            return true;
    }
    return false;
}

void CreditsNode::moveBefore(CreditsNode *destination)
{
    m_document->move(this, destination);
}

void CreditsNode::expand()
{
    m_expanded = true;
    emit m_document->expanded(this);
}

CreditsNode *CreditsNode::insertChild(int row, std::unique_ptr<CreditsNode> node)
{
    node->m_parent = this;
    CreditsNode *inserted = node.get();
    // The sizes grow by the whole inserted subtree, and later siblings are renumbered after the
    // insert.
    addToSubtreeSizes(inserted->m_subtreeSize);
    m_children.insert(m_children.begin() + row, std::move(node));
    renumberChildrenFrom(row);
    return inserted;
}

std::unique_ptr<CreditsNode> CreditsNode::takeChild(int row)
{
    std::unique_ptr<CreditsNode> node = std::move(m_children[std::size_t(row)]);
    m_children.erase(m_children.begin() + row);
    renumberChildrenFrom(row);
    // The taken node keeps its own subtree sizes, so it can be inserted again unchanged.
    addToSubtreeSizes(-node->m_subtreeSize);
    node->m_parent = nullptr;
    return node;
}

void CreditsNode::addToSubtreeSizes(int nodes)
{
    for (CreditsNode *node = this; node; node = node->m_parent)
        node->m_subtreeSize += nodes;
    m_document->forgetLookup();
}

void CreditsNode::renumberChildrenFrom(int row)
{
    for (int i = row; i < childCount(); ++i)
        m_children[std::size_t(i)]->m_row = i;
}

CreditsNode *CreditsNode::nextInDisplayOrder() const
{
    if (!m_children.empty())
        return m_children.front().get();
    for (const CreditsNode *node = this; node->m_parent; node = node->m_parent) {
        if (node->m_row + 1 < node->m_parent->childCount())
            return node->m_parent->child(node->m_row + 1);
    }
    return nullptr;
}

CreditsNode *CreditsNode::previousInDisplayOrder() const
{
    if (!m_parent)
        return nullptr;
    if (m_row > 0)
        return m_parent->child(m_row - 1)->lastDescendant();
    // The first child is preceded by its parent, except a section, whose parent is the root.
    return m_parent->m_parent ? m_parent : nullptr;
}

CreditsNode *CreditsNode::lastDescendant()
{
    CreditsNode *node = this;
    while (!node->m_children.empty())
        node = node->m_children.back().get();
    return node;
}
