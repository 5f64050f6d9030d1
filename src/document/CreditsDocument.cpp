/*
 * Holds the credits tree under an invisible root node and counts every node except that root. All
 * structural changes go through insertNode, remove, clear and moveTo. Each of these drops the
 * lookup cache, emits an about-to signal, changes the tree and the count, then emits the matching
 * done signal. Signals give nullptr instead of the root as parent, through publicParent. Lookups
 * by absolute index use the last found node for neighbouring indices, and cached section starts
 * with a descent by subtree sizes otherwise.
 */
#include "document/CreditsDocument.h"

#include "core/Errors.h"

#include <algorithm>

// The root has no parent and an empty text; it is never counted in m_count.
CreditsDocument::CreditsDocument(QObject *parent)
    : QObject(parent), m_root(new CreditsNode(this, nullptr, QString()))
{
}

CreditsDocument::~CreditsDocument() = default;

void CreditsDocument::setTitle1(const QString &text)
{
    if (text == m_title1)
        return;
    m_title1 = text;
    emit title1Changed();
}

void CreditsDocument::setTitle2(const QString &text)
{
    if (text == m_title2)
        return;
    m_title2 = text;
    emit title2Changed();
}

void CreditsDocument::setSettings(const CreditsSettings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit settingsChanged();
}

CreditsNode *CreditsDocument::findNode(int index) const
{
    // This check also guarantees that sectionStarts() is non-empty and that its first entry, 0, is
    // not above index.
    if (index < 0 || index >= m_count)
        throw InvalidIndexError();

    CreditsNode *node = nullptr;
    // An index equal to, or one step from, the last one found is reached from the cached node
    // without a search.
    if (m_lastNode && index == m_lastIndex) {
        node = m_lastNode;
    } else if (m_lastNode && index == m_lastIndex + 1) {
        node = m_lastNode->nextInDisplayOrder();
    } else if (m_lastNode && index == m_lastIndex - 1) {
        node = m_lastNode->previousInDisplayOrder();
    } else {
        const std::vector<int> &starts = sectionStarts();
        // With section sizes 3 and 2, the starts are [0, 3]. For index 4, upper_bound returns the
        // end, and stepping back lands on start 3, which is section row 1. remaining is 1, the
        // first child has size 1 and 0 < 1, so index 4 is that section's first entry.
        const auto section = std::upper_bound(starts.begin(), starts.end(), index) - 1;
        node = m_root->child(int(section - starts.begin()));
        // Within the section, descend by subtree sizes.
        for (int remaining = index - *section; remaining > 0;) {
            // Ends because each subtree size counts the node itself plus its children, so
            // remaining always falls inside some child.
            --remaining; // step past the node itself into its children
            CreditsNode *parent = node;
            int row = 0;
            for (;; ++row) {
                const int size = parent->child(row)->subtreeSize();
                if (remaining < size)
                    break;
                remaining -= size;
            }
            node = parent->child(row);
        }
    }
    m_lastNode = node;
    m_lastIndex = index;
    return node;
}

const std::vector<int> &CreditsDocument::sectionStarts() const
{
    // Rebuilt only after forgetLookup cleared it; with no sections it stays empty.
    if (m_sectionStarts.empty() && m_root->hasChildren()) {
        int start = 0;
        for (int row = 0; row < m_root->childCount(); ++row) {
            m_sectionStarts.push_back(start);
            start += m_root->child(row)->subtreeSize();
        }
    }
    return m_sectionStarts;
}

CreditsNode *CreditsDocument::addSection(const QString &text)
{
    return insertNode(m_root.get(), m_root->childCount(), text);
}

CreditsNode *CreditsDocument::addChild(CreditsNode *parent, const QString &text)
{
    CreditsNode *internal = internalParent(parent);
    return insertNode(internal, internal->childCount(), text);
}

CreditsNode *CreditsDocument::insertChild(CreditsNode *parent, int row, const QString &text)
{
    return insertNode(internalParent(parent), row, text);
}

CreditsNode *CreditsDocument::insertNode(CreditsNode *parent, int row, const QString &text)
{
    // The new node is created with the internal parent, while listeners see the public one.
    forgetLookup();
    emit nodesAboutToBeInserted(publicParent(parent), row, row);
    CreditsNode *node =
        parent->insertChild(row, std::unique_ptr<CreditsNode>(new CreditsNode(this, parent, text)));
    ++m_count;
    emit nodesInserted(publicParent(parent), row, row);
    return node;
}

void CreditsDocument::remove(CreditsNode *node)
{
    CreditsNode *parent = node->m_parent;
    const int row = node->m_row;
    forgetLookup();
    emit nodesAboutToBeRemoved(publicParent(parent), row, row);
    // Read before takeChild, whose returned pointer is discarded here, destroying the node and its
    // descendants.
    m_count -= node->subtreeSize();
    parent->takeChild(row);
    // Forgotten again because a slot on nodesAboutToBeRemoved may have looked nodes up and cached
    // the tree as it was.
    forgetLookup();
    emit nodesRemoved(publicParent(parent), row, row);
}

void CreditsDocument::clear()
{
    forgetLookup();
    emit aboutToBeCleared();
    m_root->m_children.clear();
    // The root's size counts only itself, matching a tree without children.
    m_root->m_subtreeSize = 1;
    m_count = 0;
    forgetLookup();
    emit cleared();
}

void CreditsDocument::move(CreditsNode *node, CreditsNode *destination)
{
    if (destination == node || destination->isDescendantOf(node))
        return;
    CreditsNode *newParent = destination->m_parent;
    const int destinationRow = destination->m_row;
    // Taking the node out first moves the later siblings up by one.
    const bool fromAbove = newParent == node->m_parent && node->m_row < destinationRow;
    // Siblings at rows 0 to 4 with the node at row 1 dropped on row 3: fromAbove gives row 2, so
    // the node ends just before the destination. In another parent, the node takes the
    // destination's row.
    moveTo(node, newParent, fromAbove ? destinationRow - 1 : destinationRow);
}

void CreditsDocument::moveNode(CreditsNode *node, CreditsNode *parent, int row)
{
    CreditsNode *newParent = internalParent(parent);
    if (newParent == node || newParent->isDescendantOf(node))
        return;
    moveTo(node, newParent, row);
}

void CreditsDocument::moveTo(CreditsNode *node, CreditsNode *newParent, int row)
{
    CreditsNode *oldParent = node->m_parent;
    const int oldRow = node->m_row;
    if (newParent == oldParent && row == oldRow)
        return;

    forgetLookup();
    // The notification counts the destination row before the node is taken out.
    const bool fromAbove = newParent == oldParent && oldRow < row;
    // In the example above, row 2 is reported as 3, the row before the node is taken out.
    emit nodeAboutToBeMoved(node, publicParent(newParent), fromAbove ? row + 1 : row);
    std::unique_ptr<CreditsNode> moving = oldParent->takeChild(oldRow);
    newParent->insertChild(row, std::move(moving));
    forgetLookup();
    emit nodeMoved(node);
    // The top level is not expanded, since the root is never shown.
    if (newParent != m_root.get())
        newParent->expand();
}

// Maps nullptr to the root for callers, and publicParent maps the root back to nullptr, so the
// root never leaves the class as a parent.
CreditsNode *CreditsDocument::internalParent(CreditsNode *publicParent) const
{
    return publicParent ? publicParent : m_root.get();
}

CreditsNode *CreditsDocument::publicParent(CreditsNode *internalParent) const
{
    return internalParent == m_root.get() ? nullptr : internalParent;
}
