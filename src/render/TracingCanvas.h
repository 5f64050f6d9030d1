#pragma once

#include "render/Canvas.h"

#include <QList>

// Passes every operation on to the real canvas and notes each text drawn with the real
// canvas's metrics and font, so that a layout trace shows what the picture holds.
class TracingCanvas : public Canvas {
public:
    struct Piece {
        QString text;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        CreditsFont font;
    };

    explicit TracingCanvas(Canvas &target) : m_target(target) {}

    void assignFont(const CreditsFont &font) override { m_target.assignFont(font); }
    void setFontSize(int points) override { m_target.setFontSize(points); }
    const CreditsFont &font() const override { return m_target.font(); }

    void setPen(const QColor &color, PenStyle style) override { m_target.setPen(color, style); }
    void setBrushColor(const QColor &color) override { m_target.setBrushColor(color); }
    void setBrushClear() override { m_target.setBrushClear(); }

    void drawRectangle(int x1, int y1, int x2, int y2) override
    {
        m_target.drawRectangle(x1, y1, x2, y2);
    }
    void drawText(int x, int y, const QString &text) override;
    int textWidth(const QString &text) override { return m_target.textWidth(text); }
    int textHeight(const QString &text) override { return m_target.textHeight(text); }

    int pictureHeight() const override { return m_target.pictureHeight(); }
    void setPictureHeight(int rows) override { m_target.setPictureHeight(rows); }

    const QList<Piece> &pieces() const { return m_pieces; }

private:
    Canvas &m_target;
    QList<Piece> m_pieces;
};
