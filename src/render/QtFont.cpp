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

} // namespace

QFont toQFont(const CreditsFont &font)
{
    if (font.height <= 0)
        return baseFont(font, -font.height);
    // A positive height is the whole cell; scale the em size until the cell fits it.
    const QFont probe = baseFont(font, font.height);
    const int cell = QFontMetrics(probe).height();
    if (cell <= 0)
        return probe;
    return baseFont(font, font.height * font.height / cell);
}
