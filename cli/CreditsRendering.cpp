#include "cli/CreditsRendering.h"

#include "export/Blocks.h"
#include "render/QImageCanvas.h"
#include "render/RenderPass.h"

RenderedCredits renderCredits(const CreditsDocument &document, const FontSet &fonts)
{
    QImageCanvas canvas(RenderPass::kPictureWidth, RenderPass::kMinimumPictureHeight);
    TracingCanvas tracing(canvas);
    RenderedCredits rendered;
    RenderPass pass(document, fonts, tracing);
    rendered.usedHeight = pass.render().value_or(0);
    for (qsizetype error = 0; error < pass.scriptErrors().size(); ++error)
        rendered.messages.append(kScriptErrorMessage);
    rendered.pieces = tracing.pieces();
    rendered.picture = canvas.image();
    return rendered;
}

QImage usedBlocks(const RenderedCredits &rendered)
{
    const int height = blockCount(rendered.usedHeight) * kBlockHeight;
    return rendered.picture.copy(0, 0, kBlockWidth, height).convertToFormat(QImage::Format_RGB32);
}
