#pragma once

#include "render/Canvas.h"
#include "render/RenderPass.h"

#include <QList>
#include <QRect>
#include <QRgb>

#include <optional>
#include <utility>
#include <vector>

// One drawing operation of the credits picture, in picture coordinates (within a LayoutPiece,
// in rows from the piece's top), with all the raster needs to repeat it.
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

// The operations of one piece of the picture, the titles, one node or the footer, with their
// rows counted from the piece's top, and how far down the piece moves the piece after it.
struct LayoutPiece {
    std::vector<DrawOperation> operations;
    int advance = 0;
};

// The credits picture as a render pass lays it out: the drawing operations in order, the fonts
// they use, the used height and the picture's height, all without a pixel drawn. It is kept
// in pieces, the titles, each node and the footer, stacked in that order, so that a change to
// one piece lays out that piece alone and moves those below. It finds the operations that
// reach a 300 x 400 block (numbered from 1) from where the pieces stand, so a block is drawn
// from just those.
class PictureLayout {
public:
    // The titles and an empty footer, no nodes, and no picture until place() is called.
    PictureLayout();

    // Node pieces that hold nothing yet, count of them from node first on.
    void insertNodes(int first, int count);
    void removeNodes(int first, int count);
    int nodeCount() const { return int(m_pieces.size()) - 2; }
    void setHead(LayoutPiece piece) { setPiece(0, std::move(piece)); }
    void setNode(int index, LayoutPiece piece) { setPiece(index + 1, std::move(piece)); }
    void setFooter(LayoutPiece piece) { setPiece(int(m_pieces.size()) - 1, std::move(piece)); }
    // The fonts the operations' font indexes point into.
    void setFonts(const std::vector<CreditsFont> &fonts);
    // Stacks the pieces after the changes since the last call, and sizes the picture to the
    // used height in whole blocks, at least RenderPass::kMinimumPictureHeight rows.
    void place();

    // Every operation in drawing order, in picture coordinates.
    std::vector<DrawOperation> operations() const;
    const std::vector<CreditsFont> &fonts() const { return m_fonts; }
    int usedHeight() const { return m_usedHeight; }
    // Always whole blocks; every block below is black.
    int pictureHeight() const { return m_pictureHeight; }
    int blockCount() const { return m_pictureHeight / RenderPass::kBlockHeight; }

    // Every colour the picture's pixels can have, black first: text is drawn without
    // smoothing, so a pixel is black or the colour of a font, pen or fill.
    QList<QRgb> colours() const;

    // The operations whose pixels may fall into block, in drawing order and picture
    // coordinates.
    std::vector<DrawOperation> operationsIn(int block) const;
    // A 64-bit hash of the operations that reach block, relative to its top, and of where the
    // picture ended for each: blocks of this layout or another with equal fingerprints have
    // the same pixels.
    quint64 fingerprint(int block) const;
    // Draws block onto canvas, a black window onto the block's rows.
    void drawBlock(int block, Canvas &canvas) const;

private:
    // An operation's place: its piece and its index within the piece.
    using Position = std::pair<int, int>;

    void setPiece(int piece, LayoutPiece content);
    void touch(int piece);
    void stackPieces();
    void findGrowth();
    std::optional<Position> firstReachingBelow(int rows, Position from) const;
    // The rows an operation's pixels may reach, first and last; of one in picture
    // coordinates, below the picture's end when it was drawn.
    std::pair<int, int> reach(const DrawOperation &operation) const;
    // The operation at position in picture coordinates.
    DrawOperation placed(Position position) const;
    int pictureHeightAt(Position position) const;
    void replay(const DrawOperation &operation, Canvas &canvas) const;

    // The titles first, the footer last, the nodes between.
    std::vector<LayoutPiece> m_pieces;
    std::vector<int> m_tops;
    // The pieces changed since the last place(), first and last.
    int m_firstTouched = 0;
    int m_lastTouched = 0;
    // How far any node's operations may reach above and below the node's top, and the
    // lowest cell bottom among them: where to look for a block's operations.
    int m_nodeReachUp = 0;
    int m_nodeReachDown = 0;
    int m_nodeCellBottom = 0;
    // Where drawing grew the picture: from the operation at a position on, the picture was
    // as tall as given. Before the first, it had the least height.
    std::vector<std::pair<Position, int>> m_growth;
    std::vector<CreditsFont> m_fonts;
    std::vector<size_t> m_fontHashes;
    int m_usedHeight = 0;
    int m_pictureHeight = 0;
};
