/*
 * Helpers that turn picture output into values tests can compare: a preview painted into an image
 * of the render width and the preview's height, the rows that are mostly white, and whether every
 * pixel of an image in any format is black.
 */
#include "PictureChecks.h"

#include "render/FramedPicture.h"
#include "render/RenderPass.h"

#include <QPainter>

QImage shownPicture(FramedPicture &preview)
{
    QImage picture(RenderPass::kPictureWidth, preview.pictureHeight(), QImage::Format_RGB32);
    QPainter painter(&picture);
    preview.paint(painter, picture.rect());
    return picture;
}

QList<int> frameLines(const QImage &picture)
{
    QList<int> rows;
    for (int y = 0; y < picture.height(); ++y) {
        int white = 0;
        for (int x = 0; x < picture.width(); ++x)
            white += picture.pixel(x, y) == qRgb(255, 255, 255);
        // Strictly more than half: a row 300 pixels wide counts only with 151 or more pure white
        // pixels, and pixels that are almost white do not count.
        if (white > picture.width() / 2)
            rows << y;
    }
    return rows;
}

bool isAllBlack(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (rgb.pixel(x, y) != qRgb(0, 0, 0))
                return false;
        }
    }
    return true;
}
