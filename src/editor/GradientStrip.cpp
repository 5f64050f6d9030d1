#include "editor/GradientStrip.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Position 0 .. 1 of step i of n steps; a strip of one step is all start colour.
double stepFraction(int i, int n)
{
    return n > 1 ? double(i) / double(n - 1) : 0.0;
}

int blend(int from, int to, double t)
{
    return int(std::lround(from + (to - from) * t));
}

} // namespace

GradientStrip::GradientStrip(Style style, Direction direction, QWidget *parent)
    : QWidget(parent), m_style(style), m_direction(direction)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientStrip::setStartColor(const QColor &color)
{
    m_startColor = color;
    update();
}

void GradientStrip::setEndColor(const QColor &color)
{
    m_endColor = color;
    update();
}

double GradientStrip::distanceFromStart(int x, int y) const
{
    // Up-left puts the start colour at the bottom or right and shades towards the top or left.
    const bool upLeft = m_direction == Direction::UpLeft;
    switch (m_style) {
    case Style::Horizontal:
        return stepFraction(upLeft ? width() - 1 - x : x, width());
    case Style::Vertical:
        return stepFraction(upLeft ? height() - 1 - y : y, height());
    default:
        break;
    }
    // A corner shades in rings around the corner its style names, so that it meets the edge
    // strips on either side without a seam.
    const bool fromLeft = m_style == Style::CornerTopLeft || m_style == Style::CornerBottomLeft;
    const bool fromTop = m_style == Style::CornerTopLeft || m_style == Style::CornerTopRight;
    const double dx = stepFraction(fromLeft ? x : width() - 1 - x, width());
    const double dy = stepFraction(fromTop ? y : height() - 1 - y, height());
    const double radius = std::min(1.0, std::hypot(dx, dy));
    return upLeft ? radius : 1.0 - radius;
}

QColor GradientStrip::colorAt(int x, int y) const
{
    const double t = distanceFromStart(x, y);
    return QColor(blend(m_startColor.red(), m_endColor.red(), t),
                  blend(m_startColor.green(), m_endColor.green(), t),
                  blend(m_startColor.blue(), m_endColor.blue(), t));
}

void GradientStrip::paintEvent(QPaintEvent *)
{
    QImage image(size(), QImage::Format_RGB32);
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            image.setPixel(x, y, colorAt(x, y).rgb());
    QPainter(this).drawImage(0, 0, image);
}
