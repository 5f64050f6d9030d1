#include "render/QtFont.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

QFont baseFont(const CreditsFont &font, int pixelSize)
{
    QFont qfont(font.name);
    qfont.setPixelSize(std::max(1, pixelSize));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeOut);
    qfont.setKerning(false);
    qfont.setStyleStrategy(QFont::NoAntialias);
    qfont.setHintingPreference(QFont::PreferFullHinting);
    if (font.pitch == FontPitch::Fixed) {
        qfont.setFixedPitch(true);
        qfont.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
    }
    return qfont;
}

// The em height for a font of size 0, which a font file can hold. The Windows font mapper
// answers a height of 0 with a default height rather than a 1-pixel font; Qt's default point
// size for the face stands in for it, at the pictures' fixed 96 pixels per inch so that the
// editor and the command line draw alike.
int defaultPixelSize(const CreditsFont &font)
{
    return qRound(QFont(font.name).pointSizeF() * CreditsFont::kPixelsPerInch / 72);
}

} // namespace

QFont toQFont(const CreditsFont &font)
{
    if (font.height == 0)
        return baseFont(font, defaultPixelSize(font));
    if (font.height < 0)
        return baseFont(font, -font.height);
    // A positive height is the whole cell; scale the em size until the cell fits it.
    const QFont probe = baseFont(font, font.height);
    const int cell = QFontMetrics(probe).height();
    if (cell <= 0)
        return probe;
    return baseFont(font, font.height * font.height / cell);
}
