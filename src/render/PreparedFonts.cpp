#include "render/PreparedFonts.h"

#include "render/QtFont.h"

#include <QTextBoundaryFinder>

#include <algorithm>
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

PreparedFont::PreparedFont(const CreditsFont &font)
    : m_font(font), m_qfont(toQFont(font)), m_metrics(m_qfont), m_ascent(m_metrics.ascent()),
      m_cellHeight(m_metrics.ascent() + m_metrics.descent())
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
    if (m_widths.size() >= kMaxCachedWidths)
        m_widths.clear();
    const int width = measureWidth(m_metrics, text);
    m_widths.insert(text, width);
    return width;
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
