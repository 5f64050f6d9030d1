/*
 * Copies a node tree into plain values depth first and rebuilds one in a document, inserting
 * children at rows 0, 1, 2 under their freshly inserted parent.
 */
#include "document/CreditsSubtree.h"

#include "document/CreditsDocument.h"

CreditsSubtree CreditsSubtree::of(const CreditsNode &node)
{
    CreditsSubtree tree{node.text(), {}};
    for (int row = 0; row < node.childCount(); ++row)
        tree.children.push_back(of(*node.child(row)));
    return tree;
}

CreditsNode *insertSubtree(CreditsDocument &document, CreditsNode *parent, int row,
                           const CreditsSubtree &tree)
{
    CreditsNode *node = document.insertChild(parent, row, tree.text);
    for (std::size_t child = 0; child < tree.children.size(); ++child)
        insertSubtree(document, node, int(child), tree.children[child]);
    // Expanded only once the children are in.
    if (node->hasChildren())
        node->expand();
    return node;
}
