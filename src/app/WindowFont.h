#pragma once

#include <QFont>

// The font the windows were laid out for: "MS Sans Serif" at 11 pixels. Where it is missing the
// system substitutes a sans-serif face of the same size, so the fixed layouts still fit.
inline QFont windowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
