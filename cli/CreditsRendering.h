#pragma once

#include "render/CreditsPicture.h"

#include <QStringList>

class CreditsDocument;
class FontSet;

// One render pass as the editor's preview runs it: the picture's layout, with its blocks drawn
// from it as they are asked for.
struct RenderedCredits {
    CreditsPicture picture;
    // Every message the pass showed, in order.
    QStringList messages;
};

RenderedCredits renderCredits(const CreditsDocument &document, const FontSet &fonts);
