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

// Same titles and the same nodes with the same levels, in display order.
inline bool sameContent(const CreditsDocument &a, const CreditsDocument &b)
{
    if (a.Titel1() != b.Titel1() || a.Titel2() != b.Titel2() || a.Count() != b.Count())
        return false;
    for (int index = 0; index < a.Count(); ++index) {
        const CreditsNode *left = a.GetNodeFromIndex(index);
        const CreditsNode *right = b.GetNodeFromIndex(index);
        if (left->Level() != right->Level() || left->Text() != right->Text())
            return false;
    }
    return true;
}
