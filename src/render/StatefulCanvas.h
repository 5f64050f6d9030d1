#pragma once

#include "render/Canvas.h"
#include "render/PreparedFonts.h"

#include <QColor>

#include <memory>
#include <optional>

// The drawing state every canvas keeps between calls, the font, the pen and the brush, with
// the setters the render pass calls. A canvas built on it reads the state back as it draws.
class StatefulCanvas : public Canvas {
public:
    void assignFont(const CreditsFont &font) final;
    void setFontSize(int points) final;
    const CreditsFont &font() const final { return m_font.font(); }

    void setPen(const QColor &color, PenStyle style) final;
    void setBrushColor(const QColor &color) final { m_brush = color; }
    void setBrushClear() final { m_brush.reset(); }

protected:
    // fonts are shared with the other canvases of a picture; without, the canvas has its own.
    explicit StatefulCanvas(std::shared_ptr<PreparedFonts> fonts = nullptr);

    // The canvas font ready to measure and draw in, prepared on first use.
    PreparedFont &preparedFont() { return m_font.prepared(); }
    const QColor &penColor() const { return m_penColor; }
    PenStyle penStyle() const { return m_penStyle; }
    // Nothing while the brush is clear.
    const std::optional<QColor> &brush() const { return m_brush; }

    // Called once the font has become another one, for what a canvas keeps about it.
    virtual void fontChanged() {}

private:
    CanvasFont m_font;
    QColor m_penColor = Qt::black;
    PenStyle m_penStyle = PenStyle::Solid;
    std::optional<QColor> m_brush;
};
