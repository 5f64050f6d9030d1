/*
 * Draws the credits picture block by block from the layout of the last render. render lays the
 * document out on a LayoutCanvas and keeps the layout it takes from that canvas; block() then
 * finds a slot among at most kKeptBlocks kept images and draws only when the slot holds another
 * block or the block's fingerprint has changed. drawBlock replays the block's operations into a
 * QImageCanvas offset to the block's top, drawing over image memory no one else holds.
 */
#include "render/CreditsPicture.h"

#include "render/LayoutCanvas.h"
#include "render/PreparedFonts.h"
#include "render/QImageCanvas.h"
#include "render/RenderPass.h"

#include <algorithm>

namespace {

QImage blackBlock()
{
    // Built once on first use; each out-of-picture request gets a shared copy of this one image.
    static const QImage black = [] {
        QImage image(RenderPass::kPictureWidth, RenderPass::kBlockHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        return image;
    }();
    return black;
}

} // namespace

CreditsPicture::CreditsPicture(std::shared_ptr<PreparedFonts> fonts)
    : m_fonts(fonts ? std::move(fonts) : std::make_shared<PreparedFonts>())
{
}

int CreditsPicture::render(const CreditsDocument &document, const FontSet &fonts)
{
    LayoutCanvas canvas(m_fonts);
    RenderPass pass(document, fonts, canvas);
    // A pass that yields no height counts as height 0.
    const int usedHeight = pass.render().value_or(0);
    m_layout = canvas.takeLayout(usedHeight);
    m_scriptErrors = pass.scriptErrors();
    m_cutTexts = pass.cutTexts();
    return usedHeight;
}

bool CreditsPicture::isInPicture(int block) const
{
    // Blocks count from 1: a layout of 3 blocks accepts 1 to 3.
    return block >= 1 && block <= m_layout.blockCount();
}

QImage CreditsPicture::block(int block)
{
    if (!isInPicture(block))
        return blackBlock();
    const quint64 fingerprint = m_layout.fingerprint(block);
    KeptBlock &slot = slotFor(block);
    // A kept image is reused only for the same block with the same fingerprint, so a block whose
    // operations changed is drawn again here.
    if (slot.block != block || slot.fingerprint != fingerprint || slot.image.isNull()) {
        // The block is drawn into the memory of the one it replaces.
        slot.image = drawBlock(block, std::move(slot.image));
        slot.block = block;
        slot.fingerprint = fingerprint;
    }
    // m_uses rises with every request, so lastUse tells slotFor which slot was asked for longest
    // ago.
    slot.lastUse = ++m_uses;
    return slot.image;
}

CreditsPicture::KeptBlock &CreditsPicture::slotFor(int block)
{
    const auto own = std::find_if(m_kept.begin(), m_kept.end(),
                                  [block](const KeptBlock &k) { return k.block == block; });
    if (own != m_kept.end())
        return *own;
    if (int(m_kept.size()) < kKeptBlocks)
        return m_kept.emplace_back();
    // With every slot taken, the one requested longest ago is handed over, and its image becomes
    // the memory the new block is drawn into.
    return *std::min_element(
        m_kept.begin(), m_kept.end(),
        [](const KeptBlock &a, const KeptBlock &b) { return a.lastUse < b.lastUse; });
}

QImage CreditsPicture::drawBlock(int block, QImage memory)
{
    // Memory nobody else holds any more is drawn over; a block still held stays as it is.
    if (!memory.isDetached() ||
        memory.size() != QSize(RenderPass::kPictureWidth, RenderPass::kBlockHeight))
        memory = QImage(RenderPass::kPictureWidth, RenderPass::kBlockHeight, QImage::Format_RGB32);
    memory.fill(Qt::black);
    // The block's top row in the whole picture: block 3 starts at row 800.
    const int top = (block - 1) * RenderPass::kBlockHeight;
    QImageCanvas canvas(std::move(memory), top, m_layout.pictureHeight(), m_fonts);
    m_layout.drawBlock(block, canvas);
    QImage image = canvas.image();
    if (m_rasterObserver)
        m_rasterObserver(block, image);
    return image;
}

BlockSource CreditsPicture::blockSource()
{
    return [this](int number) { return block(number); };
}

BlockSource CreditsPicture::singlePassSource()
{
    // memory holds the block returned last; once the caller lets it go, drawBlock draws the next
    // one over it.
    return [this, memory = QImage()](int number) mutable {
        if (!isInPicture(number))
            return blackBlock();
        memory = drawBlock(number, std::move(memory));
        return memory;
    };
}
