/*
 * Records each non-empty text with the target's metrics and font, then forwards every call to the
 * target.
 */
#include "render/TracingCanvas.h"

void TracingCanvas::drawText(int x, int y, const QString &text)
{
    if (!text.isEmpty())
        m_pieces.append({text, x, y, textWidth(text), textHeight(text), font()});
    m_target.drawText(x, y, text);
}
