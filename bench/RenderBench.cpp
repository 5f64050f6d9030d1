#include "BenchDocuments.h"
#include "document/CreditsDocument.h"
#include "fonts/FontSet.h"
#include "render/CreditsPicture.h"
#include "render/QImageCanvas.h"
#include "render/QtFont.h"
#include "render/RenderPass.h"

#include <QPainter>

#include <benchmark/benchmark.h>

static void BM_FillPicture(benchmark::State &state)
{
    QImage picture(300, 10000, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::black);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_FillPicture);

// The raster work a pass cannot avoid: clearing the picture and drawing exactly its pieces,
// with fonts prepared beforehand and no layout.
static void BM_DrawTextBaseline(benchmark::State &state)
{
    CreditsDocument document;
    fillTypicalCredits(document, int(state.range(0)));
    const FontSet fonts;
    CreditsPicture credits;
    credits.render(document, fonts);
    const PictureLayout &layout = credits.layout();

    struct Prepared {
        QFont font;
        QColor color;
        int ascent;
    };
    const std::vector<DrawOperation> operations = layout.operations();
    std::vector<std::pair<const DrawOperation *, Prepared>> pieces;
    for (const DrawOperation &piece : operations) {
        if (piece.kind != DrawOperation::Kind::Text)
            continue;
        const CreditsFont &creditsFont = layout.fonts()[std::size_t(piece.fontIndex)];
        const QFont font = toQFont(creditsFont);
        pieces.push_back({&piece, {font, creditsFont.color, QFontMetrics(font).ascent()}});
    }

    QImage picture(300, layout.pictureHeight(), QImage::Format_RGB32);
    picture.fill(Qt::black); // first touch of the memory, as the pass's canvas had it
    for (auto _ : state) {
        picture.fill(Qt::black);
        QPainter painter(&picture);
        for (const auto &[piece, prepared] : pieces) {
            painter.setFont(prepared.font);
            painter.setPen(prepared.color);
            painter.drawText(QPoint(piece->rect.x(), piece->rect.y() + prepared.ascent),
                             piece->text);
        }
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_DrawTextBaseline)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

static void BM_RenderPass(benchmark::State &state)
{
    CreditsDocument document;
    fillTypicalCredits(document, int(state.range(0)));
    const FontSet fonts;
    QImageCanvas canvas(300, 10000);
    RenderPass pass(document, fonts, canvas);
    // The editor's picture exists from its first pass on; every later pass is what the user
    // waits for after a keystroke.
    pass.render();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pass.render());
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_RenderPass)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

// The pass as the editor and the command-line tool run it now: measuring and writing down the
// drawing operations, no pixels.
static void BM_LayoutPass(benchmark::State &state)
{
    CreditsDocument document;
    fillTypicalCredits(document, int(state.range(0)));
    const FontSet fonts;
    CreditsPicture picture;
    picture.render(document, fonts);
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.render(document, fonts));
}
BENCHMARK(BM_LayoutPass)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

// Measuring one long text, as a pass does once for each new text. Texts past 4096 characters
// are measured in pieces so that Qt's fixed-point sums cannot overflow; the time per
// character should stay the same from short texts to millions of characters.
static void BM_MeasureLongText(benchmark::State &state)
{
    const QString unit = QStringLiteral("Jürgen als Grafik ");
    const QString text = unit.repeated(state.range(0) / unit.size());
    const FontSet fonts;
    for (auto _ : state) {
        QImageCanvas canvas(300, 1);
        canvas.assignFont(fonts.entryFont());
        benchmark::DoNotOptimize(canvas.textWidth(text));
    }
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_MeasureLongText)
    ->Arg(4000)
    ->Arg(100'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond);

static void BM_IndexWalk(benchmark::State &state)
{
    CreditsDocument document;
    fillTypicalCredits(document, int(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < document.count(); ++i)
            benchmark::DoNotOptimize(document.nodeAt(i));
    }
    state.SetItemsProcessed(state.iterations() * document.count());
}
BENCHMARK(BM_IndexWalk)->Arg(1000)->Arg(10000)->Arg(100000);
