#include "render/QImageCanvas.h"

#include "render/QtFont.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The dash of the original 1-pixel dashed pen: 18 pixels on, 6 off.
const QList<qreal> kDashPattern = {18, 6};

// Qt adds up advances in 26.6 fixed point, which overflows past 2^25 pixels: a text of a few
// million characters came back with a negative width and was placed over its neighbours. A
// piece this long stays far below that even in the largest font.
constexpr qsizetype kMeasuredPieceLength = 4096;
// Room for the pass to add and subtract widths and positions without leaving int.
constexpr qint64 kMaxTextWidth = std::numeric_limits<int>::max() / 4;

// The end of the piece that begins at start, cut between grapheme clusters so that no glyph
// is shaped in halves.
qsizetype pieceEnd(QTextBoundaryFinder &clusters, qsizetype start, qsizetype length)
{
    const qsizetype end = std::min(start + kMeasuredPieceLength, length);
    clusters.setPosition(end);
    if (clusters.isAtBoundary())
        return end;
    const qsizetype previous = clusters.toPreviousBoundary();
    // A cluster longer than a piece is measured whole.
    return previous > start ? previous : clusters.toNextBoundary();
}

int measureWidth(const QFontMetrics &metrics, const QString &text)
{
    if (text.size() <= kMeasuredPieceLength)
        return metrics.horizontalAdvance(text);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qint64 width = 0;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = pieceEnd(clusters, start, text.size());
        width += metrics.horizontalAdvance(text.mid(start, end - start));
        start = end;
    }
    return int(std::min(width, kMaxTextWidth));
}

} // namespace

QImageCanvas::QImageCanvas(int width, int height) : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(Qt::black);
    m_pen.setWidth(0);
}

QImageCanvas::~QImageCanvas() = default;

QPainter &QImageCanvas::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        // Text smoothing is switched off per font; shapes stay aliased too.
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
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

void QImageCanvas::assignFont(const CreditsFont &font)
{
    if (font == m_font && m_current)
        return;
    m_font = font;
    m_current = nullptr;
}

void QImageCanvas::setFontSize(int points)
{
    CreditsFont font = m_font;
    font.setSize(points);
    assignFont(font);
}

QImageCanvas::PreparedFont &QImageCanvas::prepared()
{
    if (m_current)
        return *m_current;
    for (const auto &candidate : m_preparedFonts) {
        if (candidate->font == m_font) {
            m_current = candidate.get();
            return *m_current;
        }
    }
    const QFont qfont = toQFont(m_font);
    const QFontMetrics metrics(qfont);
    m_preparedFonts.push_back(std::make_unique<PreparedFont>(PreparedFont{
        m_font, qfont, metrics, metrics.ascent(), metrics.ascent() + metrics.descent(), {}}));
    m_current = m_preparedFonts.back().get();
    return *m_current;
}

void QImageCanvas::setPen(const QColor &color, PenStyle style)
{
    m_pen = QPen(color, 0, style == PenStyle::Dash ? Qt::CustomDashLine : Qt::SolidLine);
    if (style == PenStyle::Dash)
        m_pen.setDashPattern(kDashPattern);
}

void QImageCanvas::drawRectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter &p = painter();
    if (m_brush)
        p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), *m_brush);
    p.setPen(m_pen);
    p.setBrush(Qt::NoBrush);
    // A 1-pixel outline of a QRect covers one column and row more than its size says.
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QImageCanvas::drawText(int x, int y, const QString &text)
{
    if (text.isEmpty())
        return;
    const PreparedFont &font = prepared();
    QPainter &p = painter();
    p.setFont(font.qfont);
    if (m_brush)
        p.fillRect(QRect(x, y, textWidth(text), font.cellHeight), *m_brush);
    p.setPen(m_font.color);
    p.drawText(QPoint(x, y + font.ascent), text);
}

int QImageCanvas::textWidth(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // A pass runs after every keystroke and measures the same texts again; shaping them is
    // the dearest part of measuring.
    PreparedFont &font = prepared();
    if (const auto cached = font.widths.constFind(text); cached != font.widths.cend())
        return *cached;
    if (font.widths.size() >= kMaxCachedWidths)
        font.widths.clear();
    const int width = measureWidth(font.metrics, text);
    font.widths.insert(text, width);
    return width;
}

int QImageCanvas::textHeight(const QString &)
{
    return prepared().cellHeight;
}

void QImageCanvas::setPictureHeight(int rows)
{
    if (rows == m_image.height())
        return;
    endPainting();
    QImage resized(m_image.width(), rows, m_image.format());
    const int kept = std::min(rows, m_image.height());
    const auto rowBytes = std::size_t(m_image.bytesPerLine());
    // Fresh memory is touched once: kept rows are copied, only the new rows are blackened.
    std::memcpy(resized.bits(), m_image.constBits(), rowBytes * std::size_t(kept));
    for (int row = kept; row < rows; ++row)
        std::memset(resized.scanLine(row), 0, rowBytes);
    m_image = std::move(resized);
}
