#include "render/PreparedFonts.h"

#include "render/QtFont.h"

#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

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

// Calls visit with each piece of a long text and the piece's offset from the text's start, in
// order, until visit returns false. Without kerning the advances of the pieces add up to the
// advance of the whole text.
void forEachPiece(const QFontMetrics &metrics, const QString &text,
                  const std::function<bool(const QString &piece, qint64 offset)> &visit)
{
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qint64 offset = 0;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = pieceEnd(clusters, start, text.size());
        const QString piece = text.mid(start, end - start);
        if (!visit(piece, offset))
            return;
        offset += metrics.horizontalAdvance(piece);
        start = end;
    }
}

// Above this pixel size Qt draws glyphs from their outlines instead of from glyph bitmaps.
constexpr int kLargestBitmapGlyphSize = 64;

// Qt draws glyphs from their outlines as FreeType hints them, and FreeType hints an outline
// after what the same font file was last used for: once the windows' antialiased captions were
// drawn in it, a large title came out a few pixels different from the same title drawn in a
// fresh process, so a block kept in the preview could differ from the same block drawn again
// for an export. Drawn at its design size without smoothing, a glyph of the font brings the
// file back to the state in which a fresh process draws.
std::optional<QFont> designSizeFont(const QFont &font)
{
    if (font.pixelSize() <= kLargestBitmapGlyphSize)
        return std::nullopt;
    QFont designSize = font;
    designSize.setPixelSize(qRound(QRawFont::fromFont(font).unitsPerEm()));
    designSize.setUnderline(false);
    designSize.setStrikeOut(false);
    return designSize;
}

void drawGlyphInto(const QFont &font)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.drawText(0, 0, QStringLiteral("x"));
}

int measureWidth(const QFontMetrics &metrics, const QString &text)
{
    if (text.size() <= kMeasuredPieceLength)
        return metrics.horizontalAdvance(text);
    qint64 width = 0;
    forEachPiece(metrics, text, [&](const QString &piece, qint64 offset) {
        width = offset + metrics.horizontalAdvance(piece);
        return true;
    });
    return int(std::min(width, kMaxTextWidth));
}

} // namespace

PreparedFont::PreparedFont(const CreditsFont &font)
    : m_font(font), m_qfont(toQFont(font)), m_metrics(m_qfont), m_ascent(m_metrics.ascent()),
      m_cellHeight(m_metrics.ascent() + m_metrics.descent()),
      m_designSizeFont(designSizeFont(m_qfont))
{
}

int PreparedFont::textWidth(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // A pass runs after every keystroke and measures the same texts again; shaping them is
    // the dearest part of measuring.
    if (const auto cached = m_widths.constFind(text); cached != m_widths.cend())
        return *cached;
    const int width = measureWidth(m_metrics, text);
    // A pass measures the same texts in the same order every time. Once more of them than the
    // cache holds come by, any eviction would throw out each width just before it is asked for
    // again, and every text would be shaped on every pass; a full cache keeps what it has, so
    // that at least those stay cheap.
    if (m_widths.size() < kMaxCachedWidths)
        m_widths.insert(text, width);
    return width;
}

void PreparedFont::drawText(QPainter &painter, int x, int y, const QString &text,
                            int visibleWidth) const
{
    if (m_designSizeFont)
        drawGlyphInto(*m_designSizeFont);
    painter.setFont(m_qfont);
    const QPoint baseline(x, y + m_ascent);
    if (text.size() <= kMeasuredPieceLength) {
        painter.drawText(baseline, text);
        return;
    }
    // Qt places the glyphs of one drawn text in the same fixed point that overflows in
    // measuring, so a long text is drawn in its pieces, and only those that can be seen.
    forEachPiece(m_metrics, text, [&](const QString &piece, qint64 offset) {
        const qint64 left = x + offset;
        if (left >= visibleWidth)
            return false;
        if (left + m_metrics.horizontalAdvance(piece) > 0)
            painter.drawText(QPoint(int(left), baseline.y()), piece);
        return true;
    });
}

CanvasFont::CanvasFont(std::shared_ptr<PreparedFonts> fonts)
    : m_fonts(fonts ? std::move(fonts) : std::make_shared<PreparedFonts>())
{
}

bool CanvasFont::assign(const CreditsFont &font)
{
    if (font == m_font)
        return false;
    m_font = font;
    m_prepared = nullptr;
    return true;
}

bool CanvasFont::setSize(int points)
{
    CreditsFont font = m_font;
    font.setSize(points);
    return assign(font);
}

PreparedFont &CanvasFont::prepared()
{
    if (!m_prepared)
        m_prepared = &m_fonts->prepare(m_font);
    return *m_prepared;
}

PreparedFont &PreparedFonts::prepare(const CreditsFont &font)
{
    for (const auto &candidate : m_fonts) {
        if (candidate->font() == font)
            return *candidate;
    }
    m_fonts.push_back(std::make_unique<PreparedFont>(font));
    return *m_fonts.back();
}
