#include "BenchDocuments.h"
#include "document/CreditsDocument.h"
#include "fonts/FontSet.h"
#include "render/QImageCanvas.h"
#include "render/RenderPass.h"

#include <benchmark/benchmark.h>

// One keystroke in the first title as the editor handles it: the document takes the new title
// and the render pass puts the new picture into the preview's canvas. Typing and erasing
// alternate, so the title keeps its length.
static void BM_TitleKeystroke(benchmark::State &state)
{
    CreditsDocument document;
    fillTypicalCredits(document, int(state.range(0)));
    const FontSet fonts;
    QImageCanvas canvas(RenderPass::kPictureWidth, RenderPass::kMinimumPictureHeight);
    RenderPass pass(document, fonts, canvas);
    QObject::connect(&document, &CreditsDocument::title1Changed, [&pass] { pass.render(); });
    pass.render();

    const QString title = document.title1();
    bool typeNext = true;
    for (auto _ : state) {
        document.setTitle1(typeNext ? title + QLatin1Char('x') : title);
        benchmark::DoNotOptimize(canvas.image().constBits());
        typeNext = !typeNext;
    }
}
BENCHMARK(BM_TitleKeystroke)->Arg(100)->Arg(1000);
