#include "render/QImageCanvas.h"

#include <algorithm>
#include <cstring>

namespace {

// The dash of the original 1-pixel dashed pen: 18 pixels on, 6 off.
const QList<qreal> kDashPattern = {18, 6};

} // namespace

QImageCanvas::QImageCanvas(int width, int height, std::shared_ptr<PreparedFonts> fonts)
    : StatefulCanvas(std::move(fonts)), m_image(width, height, QImage::Format_RGB32),
      m_pictureHeight(height)
{
    m_image.fill(Qt::black);
}

QImageCanvas::QImageCanvas(QImage window, int top, int pictureHeight,
                           std::shared_ptr<PreparedFonts> fonts)
    : StatefulCanvas(std::move(fonts)), m_image(window.convertToFormat(QImage::Format_RGB32)),
      m_isWindow(true), m_top(top), m_pictureHeight(pictureHeight)
{
}

QImageCanvas::~QImageCanvas() = default;

int QImageCanvas::rowsInPicture() const
{
    return std::clamp(m_pictureHeight - m_top, 0, m_image.height());
}

QPen QImageCanvas::pen() const
{
    // A cosmetic pen: one pixel wide whatever the painter's transformation.
    QPen pen(penColor(), 0);
    if (penStyle() == PenStyle::Dash)
        pen.setDashPattern(kDashPattern);
    return pen;
}

QPainter &QImageCanvas::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        // Text smoothing is switched off per font; shapes stay aliased too.
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
        // Only a window can reach below the picture; the whole picture ends where it does.
        if (rowsInPicture() < m_image.height())
            m_painter->setClipRect(QRect(0, 0, m_image.width(), rowsInPicture()));
    }
    return *m_painter;
}

void QImageCanvas::endPainting()
{
    m_painter.reset();
}

const QImage &QImageCanvas::image()
{
    endPainting();
    return m_image;
}

void QImageCanvas::drawRectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1 || rowsInPicture() == 0)
        return;
    QPainter &p = painter();
    const int top = y1 - m_top;
    if (brush())
        p.fillRect(QRect(x1, top, x2 - x1, y2 - y1), *brush());
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    // A 1-pixel outline of a QRect covers one column and row more than its size says.
    p.drawRect(QRect(x1, top, x2 - x1 - 1, y2 - y1 - 1));
}

void QImageCanvas::drawText(int x, int y, const QString &text)
{
    if (text.isEmpty() || rowsInPicture() == 0)
        return;
    PreparedFont &font = preparedFont();
    QPainter &p = painter();
    const int top = y - m_top;
    if (brush())
        p.fillRect(QRect(x, top, font.textWidth(text), font.cellHeight()), *brush());
    p.setPen(font.font().color);
    font.drawText(p, x, top, text, m_image.width());
}

int QImageCanvas::textWidth(const QString &text)
{
    return preparedFont().textWidth(text);
}

int QImageCanvas::textHeight(const QString &)
{
    return preparedFont().cellHeight();
}

void QImageCanvas::setPictureHeight(int rows)
{
    if (rows == m_pictureHeight)
        return;
    endPainting();
    if (m_isWindow) {
        // Rows the picture gives up are dropped, so they are black should it grow again.
        const int kept = rowsInPicture();
        m_pictureHeight = rows;
        for (int row = rowsInPicture(); row < kept; ++row)
            std::memset(m_image.scanLine(row), 0, std::size_t(m_image.bytesPerLine()));
        return;
    }
    QImage resized(m_image.width(), rows, m_image.format());
    const int kept = std::min(rows, m_image.height());
    const auto rowBytes = std::size_t(m_image.bytesPerLine());
    // Fresh memory is touched once: kept rows are copied, only the new rows are blackened.
    std::memcpy(resized.bits(), m_image.constBits(), rowBytes * std::size_t(kept));
    for (int row = kept; row < rows; ++row)
        std::memset(resized.scanLine(row), 0, rowBytes);
    m_image = std::move(resized);
    m_pictureHeight = rows;
}
