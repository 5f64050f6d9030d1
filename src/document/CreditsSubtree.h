#pragma once

#include <QString>

#include <vector>

class CreditsDocument;
class CreditsNode;

// A node with its descendants as plain values, apart from any document: what a removal takes
// away and its undo brings back, or a section with its entries read from pasted text.
struct CreditsSubtree {
    QString text;
    std::vector<CreditsSubtree> children;

    bool operator==(const CreditsSubtree &other) const = default;

    static CreditsSubtree of(const CreditsNode &node);
};

// Inserts tree at row among the children of parent (nullptr: the top level) and returns its
// top node. Sections stay expanded, so a section that comes with entries is expanded.
CreditsNode *insertSubtree(CreditsDocument &document, CreditsNode *parent, int row,
                           const CreditsSubtree &tree);
