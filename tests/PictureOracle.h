#pragma once

// Today's one-picture raster, kept as the oracle of the block engine: one render pass onto a
// single image of the whole picture, and blocks cut out of it.

#include "document/CreditsDocument.h"
#include "fonts/FontSet.h"
#include "render/QImageCanvas.h"
#include "render/RenderPass.h"

#include <QImage>

// The whole picture a fresh render pass draws for document.
inline QImage freshRender(const CreditsDocument &document, const FontSet &fonts)
{
    QImageCanvas canvas(RenderPass::kPictureWidth, RenderPass::kMinimumPictureHeight);
    RenderPass pass(document, fonts, canvas);
    pass.render();
    return canvas.image().copy();
}

// Block number block (from 1) of picture, 300 x 400; rows outside the picture are black.
inline QImage pictureBlock(const QImage &picture, int block)
{
    const qint64 top = qint64(block - 1) * RenderPass::kBlockHeight;
    if (block < 1 || top >= picture.height()) {
        QImage black(RenderPass::kPictureWidth, RenderPass::kBlockHeight, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }
    // copy() fills whatever lies outside the picture with zeros, which is black once the
    // alpha channel is dropped.
    return picture.copy(QRect(0, int(top), RenderPass::kPictureWidth, RenderPass::kBlockHeight))
        .convertToFormat(QImage::Format_RGB32);
}
