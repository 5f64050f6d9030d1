#pragma once

#include "render/Canvas.h"
#include "render/RenderPass.h"

#include <QList>
#include <QRect>
#include <QRgb>

#include <optional>
#include <span>
#include <vector>

// One drawing operation of the credits picture, in picture coordinates, with all the raster
// needs to repeat it.
struct DrawOperation {
    enum class Kind : unsigned char { Text, Rectangle };

    Kind kind = Kind::Text;
    // Text: the top-left corner of its cell, its measured width and the cell height.
    // Rectangle: the columns and rows it covers, outline included.
    QRect rect;
    QString text;
    // Text: the font, an index into PictureLayout::fonts().
    int fontIndex = 0;
    // Rectangle: the outline.
    QColor pen;
    PenStyle penStyle = PenStyle::Solid;
    // The brush: a rectangle's inside, the background of a text's cell; none when clear.
    std::optional<QColor> fill;
    // The picture's height when it was drawn; rows from there on were not part of it yet.
    int pictureHeight = 0;
};

// The credits picture as a render pass lays it out: the drawing operations in order, the fonts
// they use, the used height and the picture's height, all without a pixel drawn. It knows which
// operations reach which 300 x 400 block (numbered from 1), so a block is drawn from just those.
class PictureLayout {
public:
    PictureLayout() = default;
    PictureLayout(std::vector<DrawOperation> operations, std::vector<CreditsFont> fonts,
                  int usedHeight, int pictureHeight);

    const std::vector<DrawOperation> &operations() const { return m_operations; }
    const std::vector<CreditsFont> &fonts() const { return m_fonts; }
    int usedHeight() const { return m_usedHeight; }
    // Always whole blocks; every block below is black.
    int pictureHeight() const { return m_pictureHeight; }
    int blockCount() const { return m_pictureHeight / RenderPass::kBlockHeight; }

    // Every colour the picture's pixels can have, black first: text is drawn without
    // smoothing, so a pixel is black or the colour of a font, pen or fill.
    QList<QRgb> colours() const;

    // The operations whose pixels may fall into block, by index, in drawing order.
    std::span<const int> operationsIn(int block) const;
    // A 64-bit hash of the operations that reach block, relative to its top, and of where the
    // picture ended for each: blocks of this layout or another with equal fingerprints have
    // the same pixels.
    quint64 fingerprint(int block) const;
    // Draws block onto canvas, a black window onto the block's rows.
    void drawBlock(int block, Canvas &canvas) const;

private:
    void indexBlocks();
    // The rows an operation's pixels may reach, first and last.
    std::pair<int, int> reach(const DrawOperation &operation) const;
    void replay(const DrawOperation &operation, Canvas &canvas) const;

    std::vector<DrawOperation> m_operations;
    std::vector<CreditsFont> m_fonts;
    std::vector<size_t> m_fontHashes;
    int m_usedHeight = 0;
    int m_pictureHeight = 0;
    // Block n's operations are m_blockOperations[m_blockStarts[n - 1]] up to the next start.
    std::vector<int> m_blockStarts;
    std::vector<int> m_blockOperations;
};
