#pragma once

#include "render/StatefulCanvas.h"

#include <QImage>
#include <QPainter>

#include <memory>

// The canvas of the credits picture: a 32-bit QImage with text rasterised without smoothing,
// so that every pixel is black or exactly one of the font and pen colours. It holds either the
// whole picture, which grows and shrinks with the picture height, or a window onto some of its
// rows, such as one block: the window keeps its size, and what the whole picture would not
// hold is dropped from it too, so that a window gets exactly the pixels of those rows. One
// exception: the toolkit starts a dash pattern anew where an image's edge cuts a dashed line,
// so a dashed outline is the same only where the window holds all of it, as the block frame.
class QImageCanvas : public StatefulCanvas {
public:
    // The whole picture, width x height, black.
    QImageCanvas(int width, int height, std::shared_ptr<PreparedFonts> fonts = nullptr);
    // A window onto the rows top to top + window.height() - 1 of a picture of pictureHeight
    // rows, drawn over the pixels window holds.
    QImageCanvas(QImage window, int top, int pictureHeight,
                 std::shared_ptr<PreparedFonts> fonts = nullptr);
    ~QImageCanvas() override;

    void drawRectangle(int x1, int y1, int x2, int y2) override;
    void drawText(int x, int y, const QString &text) override;
    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;

    int pictureHeight() const override { return m_pictureHeight; }
    void setPictureHeight(int rows) override;

    // The picture, or the window, as drawn so far.
    const QImage &image();

private:
    // Rows of the image that belong to the picture, from its top.
    int rowsInPicture() const;
    // The pen of the canvas state as the painter draws outlines with it.
    QPen pen() const;
    QPainter &painter();
    void endPainting();

    QImage m_image;
    bool m_isWindow = false;
    // The picture row the image starts at, and the picture's height.
    int m_top = 0;
    int m_pictureHeight = 0;
    std::unique_ptr<QPainter> m_painter;
};
