#pragma once

#include "fonts/CreditsFont.h"

#include <QFont>

// The QFont that rasterises a CreditsFont as the original picture did: no anti-aliasing, no
// kerning, glyph advances hinted to whole pixels.
QFont toQFont(const CreditsFont &font);
