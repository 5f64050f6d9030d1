#include "render/CreditsPicture.h"

#include "render/LayoutCanvas.h"
#include "render/PreparedFonts.h"
#include "render/QImageCanvas.h"
#include "render/RenderPass.h"

#include <algorithm>

namespace {

QImage blackBlock()
{
    QImage black(RenderPass::kPictureWidth, RenderPass::kBlockHeight, QImage::Format_RGB32);
    black.fill(Qt::black);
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
    const int usedHeight = pass.render().value_or(0);
    m_layout = canvas.takeLayout(usedHeight);
    m_scriptErrors = pass.scriptErrors();
    return usedHeight;
}

QImage CreditsPicture::block(int block)
{
    if (block < 1 || block > m_layout.blockCount()) {
        static const QImage black = blackBlock();
        return black;
    }
    const quint64 fingerprint = m_layout.fingerprint(block);
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(),
                                   [block](const KeptBlock &k) { return k.block == block; });
    if (kept != m_kept.end() && kept->fingerprint == fingerprint) {
        kept->lastUse = ++m_uses;
        return kept->image;
    }
    const QImage image = drawBlock(block);
    keep(block, fingerprint, image);
    return image;
}

QImage CreditsPicture::drawBlock(int block)
{
    const int top = (block - 1) * RenderPass::kBlockHeight;
    QImageCanvas canvas(blackBlock(), top, m_layout.pictureHeight(), m_fonts);
    m_layout.drawBlock(block, canvas);
    const QImage &image = canvas.image();
    if (m_rasterObserver)
        m_rasterObserver(block, image);
    return image;
}

void CreditsPicture::keep(int block, quint64 fingerprint, const QImage &image)
{
    auto slot = std::find_if(m_kept.begin(), m_kept.end(),
                             [block](const KeptBlock &k) { return k.block == block; });
    if (slot == m_kept.end() && int(m_kept.size()) < kKeptBlocks)
        slot = m_kept.insert(m_kept.end(), KeptBlock());
    else if (slot == m_kept.end())
        slot = std::min_element(
            m_kept.begin(), m_kept.end(),
            [](const KeptBlock &a, const KeptBlock &b) { return a.lastUse < b.lastUse; });
    *slot = {block, fingerprint, image, ++m_uses};
}

BlockSource CreditsPicture::blockSource()
{
    return [this](int number) { return block(number); };
}
