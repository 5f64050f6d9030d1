#pragma once

#include <QColor>
#include <QWidget>

// A strip shaded in steps of one pixel from its start colour to its end colour: the soft
// black frame around the previews of the font settings window. The style names the edge or
// corner where the start colour lies; the direction says which way the shading runs from it.
class GradientStrip : public QWidget {
    Q_OBJECT

public:
    enum class Style {
        Horizontal,
        Vertical,
        CornerTopLeft,
        CornerTopRight,
        CornerBottomLeft,
        CornerBottomRight
    };
    enum class Direction { UpLeft, DownRight };

    GradientStrip(Style style, Direction direction, QWidget *parent = nullptr);

    Style style() const { return m_style; }
    Direction direction() const { return m_direction; }
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor &color);
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor &color);

    // The colour of the pixel at (x, y) of the strip.
    QColor colorAt(int x, int y) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // How far (x, y) lies from the start colour: 0 there, 1 at the far side.
    double distanceFromStart(int x, int y) const;

    Style m_style;
    Direction m_direction;
    QColor m_startColor = Qt::black;
    QColor m_endColor{192, 192, 192};
};
