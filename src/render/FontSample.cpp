/*
 * Draws a font preview: drawSample assigns the font, blackens the strip, measures the text in that
 * font and asks samplePosition for the text's top-left corner.
 */
#include "render/FontSample.h"

#include "render/Canvas.h"

QPoint samplePosition(QSize imageSize, QSize textSize, SampleAlignment alignment)
{
    const int y = imageSize.height() / 2 - textSize.height() / 2;
    switch (alignment) {
    case SampleAlignment::Left:
        return {0, y};
    case SampleAlignment::Right:
        return {imageSize.width() - textSize.width(), y};
    case SampleAlignment::Centre:
        break;
    }
    // Centre, and any value the switch doesn't list, centres both ways: a 101-wide sample in a
    // 300-wide strip starts at 150 - 50 = 100.
    return {imageSize.width() / 2 - textSize.width() / 2, y};
}

void drawSample(Canvas &canvas, QSize imageSize, const CreditsFont &font, const QString &text,
                SampleAlignment alignment)
{
    canvas.assignFont(font);
    canvas.drawRectangle(0, 0, imageSize.width(), imageSize.height());
    const QSize textSize(canvas.textWidth(text), canvas.textHeight(text));
    const QPoint at = samplePosition(imageSize, textSize, alignment);
    canvas.drawText(at.x(), at.y(), text);
}
