/*
 * Records drawing instead of painting it: each nonempty text or rectangle becomes a DrawOperation
 * carrying the current brush, pen or font index and picture height, while widths and heights come
 * from the prepared font.
 */
#include "render/LayoutCanvas.h"

#include "render/RenderPass.h"

#include <algorithm>

LayoutCanvas::LayoutCanvas(std::shared_ptr<PreparedFonts> fonts)
    : StatefulCanvas(std::move(fonts)), m_pictureHeight(RenderPass::kMinimumPictureHeight)
{
}

LayoutCanvas::~LayoutCanvas() = default;

int LayoutCanvas::fontIndex()
{
    // The index is looked up once per font change, as fontChanged() clears it; a font not yet
    // listed is appended, and its index, taken before the push, is the slot it fills.
    if (!m_currentIndex) {
        const auto found = std::find(m_layoutFonts.begin(), m_layoutFonts.end(), font());
        m_currentIndex = int(found - m_layoutFonts.begin());
        if (found == m_layoutFonts.end())
            m_layoutFonts.push_back(font());
    }
    return *m_currentIndex;
}

void LayoutCanvas::drawRectangle(int x1, int y1, int x2, int y2)
{
    // An empty rectangle draws nothing on a picture either.
    if (x2 <= x1 || y2 <= y1)
        return;
    DrawOperation operation;
    operation.kind = DrawOperation::Kind::Rectangle;
    // Stored with inclusive corners: drawRectangle(0, 0, 10, 5) covers columns 0 to 9 and rows 0
    // to 4.
    operation.rect = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    operation.pen = penColor();
    operation.penStyle = penStyle();
    operation.fill = brush();
    operation.pictureHeight = m_pictureHeight;
    m_operations.push_back(std::move(operation));
}

void LayoutCanvas::drawText(int x, int y, const QString &text)
{
    if (text.isEmpty())
        return;
    DrawOperation operation;
    operation.rect = QRect(x, y, textWidth(text), textHeight(text));
    operation.text = text;
    operation.fontIndex = fontIndex();
    operation.fill = brush();
    operation.pictureHeight = m_pictureHeight;
    m_operations.push_back(std::move(operation));
}

int LayoutCanvas::textWidth(const QString &text)
{
    return preparedFont().textWidth(text);
}

int LayoutCanvas::textHeight(const QString &)
{
    // Every text in a font is one cell high, whatever its characters.
    return preparedFont().cellHeight();
}
