#pragma once

#include "fonts/CreditsFont.h"

#include <QColor>
#include <QString>

enum class PenStyle { Solid, Dash };

// The drawing operations the render pass and the block frame need, with the behaviour of the
// original raster canvas: text drawn from the top-left corner of its cell, metrics in whole
// pixels, a rectangle covering columns x1..x2-1 and rows y1..y2-1.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Makes the canvas font an exact copy of font.
    virtual void assignFont(const CreditsFont &font) = 0;
    // Changes only the size of the canvas font, in points.
    virtual void setFontSize(int points) = 0;
    virtual const CreditsFont &font() const = 0;

    virtual void setPen(const QColor &color, PenStyle style) = 0;
    // Setting a colour also makes a cleared brush solid.
    virtual void setBrushColor(const QColor &color) = 0;
    // No fill, and text without a background.
    virtual void setBrushClear() = 0;

    virtual void drawRectangle(int x1, int y1, int x2, int y2) = 0;
    // An empty text draws nothing.
    virtual void drawText(int x, int y, const QString &text) = 0;
    // 0 for an empty text.
    virtual int textWidth(const QString &text) = 0;
    // The cell height (ascent plus descent) of the canvas font, for any text.
    virtual int textHeight(const QString &text) = 0;

    // The picture's height in rows; pixels drawn below it are dropped.
    virtual int pictureHeight() const = 0;
    // Sets the picture's height; rows added are black.
    virtual void setPictureHeight(int rows) = 0;
};
