#pragma once

#include "fonts/CreditsFont.h"

#include <QFont>

// The QFont that rasterises a CreditsFont as the original picture did: no anti-aliasing, no
// kerning, glyph advances hinted to whole pixels. A height of 0 (size 0 in a font file) gets
// the face's default size, never invisible 1-pixel text.
QFont toQFont(const CreditsFont &font);
