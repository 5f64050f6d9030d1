#pragma once

#include "render/TracingCanvas.h"

#include <QImage>
#include <QStringList>

class CreditsDocument;
class FontSet;

// One render pass on a real picture, as the editor's preview runs it.
struct RenderedCredits {
    QImage picture;
    int usedHeight = 0;
    QList<TracingCanvas::Piece> pieces;
    // Every message the pass showed, in order.
    QStringList messages;
};

RenderedCredits renderCredits(const CreditsDocument &document, const FontSet &fonts);

// The picture from the top to the end of the last block the used height touches.
QImage usedBlocks(const RenderedCredits &rendered);
