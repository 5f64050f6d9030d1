/*
 * Shows a CreditsPicture with one block framed: render() replaces the picture and drops the frame,
 * shownBlock() draws the frame onto the chosen block once and keeps that image until the frame or
 * the picture changes, and paint() copies each visible block's rows through shownBlock().
 */
#include "render/FramedPicture.h"

#include "render/QImageCanvas.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kBlockHeight = RenderPass::kBlockHeight;

// Blocks count from 1, so block 1 starts at row 0 and block 3 two block heights down.
int blockTop(int block)
{
    return (block - 1) * kBlockHeight;
}

} // namespace

FramedPicture::FramedPicture(std::shared_ptr<PreparedFonts> fonts) : m_picture(std::move(fonts))
{
}

int FramedPicture::render(const CreditsDocument &document, const FontSet &fonts)
{
    m_framedBlock = 0;
    m_framedImage = QImage();
    return m_picture.render(document, fonts);
}

void FramedPicture::frameBlock(int block)
{
    m_framedBlock = block;
    m_framedImage = QImage();
}

QImage FramedPicture::shownBlock(int block)
{
    // Block 0 and below are never framed, so with no frame set (m_framedBlock 0) every block
    // passes through as exported.
    if (block != m_framedBlock || block < 1)
        return m_picture.block(block);
    if (m_framedImage.isNull()) {
        // Drawn on the picture's own canvas, the frame keeps the dash pattern and is dropped
        // where the picture ends.
        const int top = blockTop(block);
        QImageCanvas canvas(m_picture.block(block), top, pictureHeight());
        canvas.setBrushClear();
        canvas.setPen(Qt::white, PenStyle::Dash);
        canvas.drawRectangle(0, top, RenderPass::kPictureWidth, top + kBlockHeight);
        m_framedImage = canvas.image();
    }
    return m_framedImage;
}

void FramedPicture::paint(QPainter &painter, const QRect &area)
{
    painter.fillRect(area, Qt::black);
    // Only blocks crossed by area and inside the picture are drawn: rows 350 to 900 with 400-row
    // blocks give blocks 1 to 3.
    const int first = std::max(1, area.top() / kBlockHeight + 1);
    const int last = std::min(m_picture.layout().blockCount(), area.bottom() / kBlockHeight + 1);
    for (int block = first; block <= last; ++block) {
        const QRect rows =
            area & QRect(0, blockTop(block), RenderPass::kPictureWidth, kBlockHeight);
        // The source rectangle is the same rows moved into the block's own coordinates.
        if (!rows.isEmpty())
            painter.drawImage(rows, shownBlock(block), rows.translated(0, -blockTop(block)));
    }
}
