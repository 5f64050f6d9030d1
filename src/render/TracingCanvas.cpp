#include "render/TracingCanvas.h"

void TracingCanvas::TextOut(int x, int y, const QString &text)
{
    if (!text.isEmpty())
        m_pieces.append({text, x, y, TextWidth(text), TextHeight(text), font()});
    m_target.TextOut(x, y, text);
}
