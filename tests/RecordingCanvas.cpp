/*
 * Records drawing calls instead of painting. Rectangles keep the current pen and brush; texts keep
 * the current font and metrics from RecordingCanvas's fixed formulas.
 */
#include "RecordingCanvas.h"

void RecordingCanvas::drawRectangle(int x1, int y1, int x2, int y2)
{
    // Exclusive ends become QRect's inclusive corners, so 0, 0, 300, 10000 records a 300 x 10000
    // rect.
    m_rectangles.append(
        {QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), penColor(), penStyle(), brush()});
}

void RecordingCanvas::drawText(int x, int y, const QString &text)
{
    if (text.isEmpty())
        return;
    m_texts.append({text, x, y, textWidth(text), textHeight(text), font()});
}

int RecordingCanvas::textWidth(const QString &text)
{
    return int(text.size()) * charWidth(font());
}

int RecordingCanvas::textHeight(const QString &)
{
    return cellHeight(font());
}

void RecordingCanvas::clearRecords()
{
    m_texts.clear();
    m_rectangles.clear();
}
