#pragma once

#include "render/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>
#include <vector>

// The canvas of the preview picture: a 32-bit QImage, 300 pixels wide, with text rasterised
// without smoothing, so that every pixel is black or exactly one of the font colours.
class QImageCanvas : public Canvas {
public:
    QImageCanvas(int width, int height);
    ~QImageCanvas() override;

    void assignFont(const CreditsFont &font) override;
    void setFontSize(int points) override;
    const CreditsFont &font() const override { return m_font; }

    void setPen(const QColor &color, PenStyle style) override;
    void setBrushColor(const QColor &color) override { m_brush = color; }
    void setBrushClear() override { m_brush.reset(); }

    void drawRectangle(int x1, int y1, int x2, int y2) override;
    void drawText(int x, int y, const QString &text) override;
    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;

    int pictureHeight() const override { return m_image.height(); }
    void setPictureHeight(int rows) override;

    // The picture as drawn so far.
    const QImage &image();

private:
    struct PreparedFont {
        CreditsFont font;
        QFont qfont;
        QFontMetrics metrics;
        int ascent;
        int cellHeight;
        QHash<QString, int> widths;
    };
    static constexpr qsizetype kMaxCachedWidths = 100000;

    QPainter &painter();
    void endPainting();
    PreparedFont &prepared();

    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    CreditsFont m_font;
    // Fonts prepared so far; a pass switches between a handful of them for every node.
    std::vector<std::unique_ptr<PreparedFont>> m_preparedFonts;
    PreparedFont *m_current = nullptr;
    QPen m_pen;
    std::optional<QColor> m_brush;
};
