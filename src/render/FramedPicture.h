#pragma once

#include "render/CreditsPicture.h"

#include <QImage>

class QPainter;
class QRect;

// What the editor's preview shows: the credits picture of the last render pass, painted block
// by block for the rows in view, with the chosen block framed by a dashed white line until the
// next pass. It knows no widget, so the benchmark measures exactly what a keystroke costs the
// editor.
class FramedPicture {
public:
    explicit FramedPicture(std::shared_ptr<PreparedFonts> fonts = nullptr);

    // One render pass; the frame goes with the old picture. Returns the used height.
    int render(const CreditsDocument &document, const FontSet &fonts);
    const QList<ScriptError> &scriptErrors() const { return m_picture.scriptErrors(); }
    const QList<int> &cutTexts() const { return m_picture.cutTexts(); }
    int usedHeight() const { return m_picture.usedHeight(); }
    int pictureHeight() const { return m_picture.layout().pictureHeight(); }
    CreditsPicture &creditsPicture() { return m_picture; }

    // Frames block number block (from 1) with the dashed white line, as drawn on the picture.
    void frameBlock(int block);
    // The framed block, or 0 when none is framed.
    int framedBlock() const { return m_framedBlock; }

    // Block number block without the frame, as it is exported.
    QImage block(int block) { return m_picture.block(block); }
    // Block number block as shown, with the frame when it is the framed one.
    QImage shownBlock(int block);
    // Paints the rows of area, in picture coordinates, onto painter: the blocks they cross,
    // black where the picture has nothing.
    void paint(QPainter &painter, const QRect &area);

private:
    CreditsPicture m_picture;
    int m_framedBlock = 0;
    // The framed block as shown, made when it is first painted.
    QImage m_framedImage;
};
