#pragma once

#include "fonts/CreditsFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

// A font made ready to measure and draw text: the QFont that rasterises it, its metrics and
// the widths measured so far. Every width of the picture is measured here, by the layout and
// by the raster alike.
class PreparedFont {
public:
    explicit PreparedFont(const CreditsFont &font);

    const CreditsFont &font() const { return m_font; }
    const QFont &qfont() const { return m_qfont; }
    int ascent() const { return m_ascent; }
    // Ascent plus descent: the height of every text's cell.
    int cellHeight() const { return m_cellHeight; }
    // 0 for an empty text.
    int textWidth(const QString &text);
    // Draws text with the top-left corner of its cell at (x, y) in the painter's pen; of a
    // very long text only what falls into the columns 0 to visibleWidth - 1.
    void drawText(QPainter &painter, int x, int y, const QString &text, int visibleWidth) const;

private:
    static constexpr qsizetype kMaxCachedWidths = 100000;

    CreditsFont m_font;
    QFont m_qfont;
    QFontMetrics m_metrics;
    int m_ascent;
    int m_cellHeight;
    // The font at its design size, for fonts Qt draws from outlines; otherwise none.
    std::optional<QFont> m_designSizeFont;
    QHash<QString, int> m_widths;
};

// The fonts prepared so far, shared by the canvases of one picture: a pass switches between a
// handful of fonts for every node, and the blocks are drawn in the fonts the layout measured.
class PreparedFonts {
public:
    // The prepared font for font; the reference stays valid as long as this object.
    PreparedFont &prepare(const CreditsFont &font);

private:
    std::vector<std::unique_ptr<PreparedFont>> m_fonts;
};

// The font of a canvas that measures in real fonts: the font last assigned, prepared when it
// is first measured or drawn in.
class CanvasFont {
public:
    explicit CanvasFont(std::shared_ptr<PreparedFonts> fonts);

    // Both return whether the font changed.
    bool assign(const CreditsFont &font);
    bool setSize(int points);
    const CreditsFont &font() const { return m_font; }
    PreparedFont &prepared();

private:
    std::shared_ptr<PreparedFonts> m_fonts;
    CreditsFont m_font;
    PreparedFont *m_prepared = nullptr;
};
