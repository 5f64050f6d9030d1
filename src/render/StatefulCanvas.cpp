/*
 * Keeps the font, pen and brush for derived canvases; fontChanged runs only when the font object
 * reports that the font really changed.
 */
#include "render/StatefulCanvas.h"

StatefulCanvas::StatefulCanvas(std::shared_ptr<PreparedFonts> fonts) : m_font(std::move(fonts)) {}

void StatefulCanvas::assignFont(const CreditsFont &font)
{
    if (m_font.assign(font))
        fontChanged();
}

void StatefulCanvas::setFontSize(int points)
{
    if (m_font.setSize(points))
        fontChanged();
}

void StatefulCanvas::setPen(const QColor &color, PenStyle style)
{
    m_penColor = color;
    m_penStyle = style;
}
