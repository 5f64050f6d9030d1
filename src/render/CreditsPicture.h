#pragma once

#include "render/BlockSource.h"
#include "render/DocumentLayout.h"
#include "render/PictureLayout.h"
#include "render/ScriptPrefix.h"

#include <QImage>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

class CreditsDocument;
class FontSet;
class PreparedFonts;

// The credits picture of the last render pass: its layout, and its 300 x 400 blocks, each drawn
// from just the operations that reach it when it is first asked for and kept for later. A pass
// keeps every kept block whose operations stayed the same; a changed one is drawn again when
// asked for. No image of the whole picture is ever made, so the cost of a pass and the memory
// follow the document, and drawing follows the blocks asked for.
class CreditsPicture {
public:
    // Blocks kept at most, at 480 KB each: all blocks of the least picture (25), so that short
    // credits are drawn once, and of longer ones what the preview shows and scrolls back to.
    static constexpr int kKeptBlocks = 32;

    explicit CreditsPicture(std::shared_ptr<PreparedFonts> fonts = nullptr);

    // One render pass: lays the credits out and returns the used height. Passes over the same
    // document lay out only what changed since the pass before.
    int render(const CreditsDocument &document, const FontSet &fonts);
    // Every unrecognised script command of the last pass, in the order they were met.
    const QList<ScriptError> &scriptErrors() const { return m_layout->scriptErrors(); }
    // The texts of the last pass cut at the picture's edge (see RenderPass::cutTexts()).
    const QList<int> &cutTexts() const { return m_layout->cutTexts(); }

    const PictureLayout &layout() const { return m_layout->layout(); }
    int usedHeight() const { return layout().usedHeight(); }

    // Block number block as the picture has it; black outside the picture.
    QImage block(int block);
    // block() as a source for those who take blocks one by one; valid while this picture is.
    BlockSource blockSource();
    // A source for going through the blocks once, as an export does: each block is drawn
    // afresh, into the memory of the one before once that has been let go of, and not kept.
    // Valid while this picture is.
    BlockSource singlePassSource();

    // Sees every block drawn, with the image it was drawn into, before it is kept.
    using RasterObserver = std::function<void(int block, const QImage &raster)>;
    void setRasterObserver(RasterObserver observer) { m_rasterObserver = std::move(observer); }
    int keptBlockCount() const { return int(m_kept.size()); }

private:
    struct KeptBlock {
        int block = 0;
        quint64 fingerprint = 0;
        QImage image;
        quint64 lastUse = 0;
    };

    bool isInPicture(int block) const;
    // Where block is kept: its own place, a free one or the one used longest ago.
    KeptBlock &slotFor(int block);
    // Draws block into memory, or into new memory if memory is null or shared.
    QImage drawBlock(int block, QImage memory);

    std::shared_ptr<PreparedFonts> m_fonts;
    std::unique_ptr<DocumentLayout> m_layout;
    std::vector<KeptBlock> m_kept;
    quint64 m_uses = 0;
    RasterObserver m_rasterObserver;
};
