#include "RenderTestSupport.h"
#include "ScriptSamples.h"
#include "fonts/FontSet.h"
#include "render/LayoutCanvas.h"
#include "render/QImageCanvas.h"
#include "render/QtFont.h"
#include "render/RenderPass.h"

#include <QFontMetrics>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

// Names in any script are drawn from a fallback font where the chosen font has no glyph, and
// measured as Qt measures them. Needs fonts that cover the scripts of the samples (DejaVu,
// WenQuanYi Micro Hei), as the project's dependency script installs.

namespace {

// The picture of one text drawn alone in the entry font.
QImage drawAlone(const QString &text)
{
    QImageCanvas canvas(120, 60);
    canvas.assignFont(FontSet().entryFont());
    canvas.drawText(10, 10, text);
    return canvas.image();
}

int inkOf(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(0, 0, 0);
    }
    return ink;
}

// The code points of text other than blanks, each as its own string.
QStringList characters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        if (!text.at(i).isSpace())
            result.append(text.mid(i, length));
        i += length - 1;
    }
    return result;
}

std::vector<ScriptSample> drawableSamples()
{
    std::vector<ScriptSample> samples;
    std::copy_if(scriptSamples().begin(), scriptSamples().end(), std::back_inserter(samples),
                 [](const ScriptSample &sample) { return sample.drawable; });
    return samples;
}

} // namespace

TEST(UnicodeGlyphs, EveryCharacterOfEveryScriptHasAGlyph)
{
    // An unassigned code point: no font has it, so it shows what a missing glyph looks like.
    const QImage missing = drawAlone(QString(QChar(0x0378)));
    for (const ScriptSample &sample : drawableSamples()) {
        for (const QString &character : characters(sample.name)) {
            SCOPED_TRACE(std::string(sample.script) + " " + character.toStdString());
            const QImage drawn = drawAlone(character);
            EXPECT_GT(inkOf(drawn), 0);
            EXPECT_NE(drawn, missing);
        }
    }
}

TEST(UnicodeGlyphs, NamesAreMeasuredAsQtMeasuresThemAndDrawnInTheirCells)
{
    CreditsDocument document;
    CreditsNode *section = document.addSection(QStringLiteral("Team"));
    const std::vector<ScriptSample> samples = drawableSamples();
    for (const ScriptSample &sample : samples)
        document.addChild(section, sample.name);
    const FontSet fonts;
    QImageCanvas canvas(300, 10000);
    RenderPass(document, fonts, canvas).render();
    LayoutCanvas layoutCanvas;
    RenderPass(document, fonts, layoutCanvas).render();

    const QFontMetrics metrics(toQFont(fonts.entryFont()));
    qsizetype sample = 0;
    for (const DrawOperation &operation : layoutCanvas.takeOperations()) {
        if (operation.kind != DrawOperation::Kind::Text || sample >= qsizetype(samples.size()) ||
            operation.text != samples.at(sample).name)
            continue;
        SCOPED_TRACE(samples.at(sample).script);
        // Entries stand right-aligned, whichever way their script runs.
        EXPECT_EQ(operation.rect.width(), metrics.horizontalAdvance(operation.text));
        EXPECT_EQ(operation.rect.right(), 299);
        EXPECT_GT(inkOf(canvas.image().copy(operation.rect)), 0);
        ++sample;
    }
    EXPECT_EQ(sample, qsizetype(samples.size()));
}
