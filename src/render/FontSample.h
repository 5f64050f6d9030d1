#pragma once

#include "fonts/CreditsFont.h"

#include <QPoint>
#include <QSize>
#include <QString>

class Canvas;

// The sample word of a font preview and where it stands in its strip.
enum class SampleAlignment { Centre, Left, Right };

// Top-left corner of a sample of textSize in a strip of imageSize. The halves are truncated
// each on its own before they are subtracted, so a sample taller than its strip starts at
// 16 - 20 = -4 in a strip 33 high, not at -3. A sample wider than its strip gets a negative X
// and is clipped by the strip.
QPoint samplePosition(QSize imageSize, QSize textSize, SampleAlignment alignment);

// Blackens the whole strip and draws text on it in font. The canvas's brush and pen are
// those its owner set up (black), so the text cell is drawn on black too.
void drawSample(Canvas &canvas, QSize imageSize, const CreditsFont &font, const QString &text,
                SampleAlignment alignment);
