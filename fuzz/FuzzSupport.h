#pragma once

#include "document/CreditsDocument.h"

#include <cstdio>
#include <cstdlib>

// Ends the run when a property that must hold for every input does not; libFuzzer then keeps
// the input that broke it.
inline void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "Eigenschaft verletzt: %s\n", what);
        std::abort();
    }
}

// Same titles, settings and the same nodes with the same levels, in display order.
inline bool sameContent(const CreditsDocument &a, const CreditsDocument &b)
{
    if (a.title1() != b.title1() || a.title2() != b.title2() || a.settings() != b.settings() ||
        a.count() != b.count())
        return false;
    for (int index = 0; index < a.count(); ++index) {
        const CreditsNode *left = a.nodeAt(index);
        const CreditsNode *right = b.nodeAt(index);
        if (left->level() != right->level() || left->text() != right->text())
            return false;
    }
    return true;
}
