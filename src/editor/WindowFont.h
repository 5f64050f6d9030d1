#pragma once

#include <QFont>

// The font the windows were laid out for: "MS Sans Serif" at 11 pixels. Where it is missing,
// Liberation Sans is as narrow, so the captions of the fixed layouts still fit; the usual
// sans-serif substitute is wider and cuts them off.
inline QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
