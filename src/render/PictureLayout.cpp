/*
 * Keeps the credits picture as stacked pieces of recorded operations and answers per-block
 * questions from them. Edits go through insertNodes, removeNodes and setPiece, which widen a
 * touched range of node pieces; place() then restacks from the first touched piece, sizes the
 * picture in whole blocks and finds where drawing grew it. operationsIn, fingerprint and drawBlock
 * read what the last place() left, finding a block's nodes by binary search over node tops widened
 * by the reach recorded for nodes.
 */
#include "render/PictureLayout.h"

#include <QHashFunctions>

#include <algorithm>

namespace {

// Hashes the font's fields rather than its index, so fingerprints of two layouts agree for the
// same font listed at different indexes.
size_t fontHash(const CreditsFont &font)
{
    return qHashMulti(0, font.name, font.height, font.color.rgba(), font.bold, font.italic,
                      font.underline, font.strikeOut, int(font.pitch), font.charset);
}

int roundUpToBlock(int rows)
{
    // With 400-row blocks, 401 rows become 800, 400 stay 400 and 0 stays 0.
    return (rows + RenderPass::kBlockHeight - 1) / RenderPass::kBlockHeight *
           RenderPass::kBlockHeight;
}

// A glyph may stand out of its cell, above an accent's cap or below a descender; half a cell
// is more than any font takes. A rectangle covers exactly its rows.
int reachMargin(const DrawOperation &operation)
{
    return operation.kind == DrawOperation::Kind::Text ? operation.rect.height() / 2 + 1 : 0;
}

int cellBottom(const DrawOperation &operation)
{
    // One past the cell's last row, unlike rect.bottom(): a cell at row 10, 20 high, gives 30.
    return operation.rect.y() + operation.rect.height();
}

} // namespace

PictureLayout::PictureLayout() : m_pieces(2), m_tops(2, 0) {}

void PictureLayout::insertNodes(int first, int count)
{
    const int at = first + 1;
    if (m_lastTouched >= at)
        m_lastTouched += count;
    // The new pieces take the top of the piece they push down, so restacking starts from where
    // that piece stood.
    const int top = m_tops[std::size_t(at)];
    m_pieces.insert(m_pieces.begin() + at, std::size_t(count), LayoutPiece());
    m_tops.insert(m_tops.begin() + at, std::size_t(count), top);
    // The piece after them moves down.
    touch(at + count);
    touch(at);
}

void PictureLayout::removeNodes(int first, int count)
{
    const int at = first + 1;
    // The last touched mark keeps pointing at the same piece: removing nodes 2 and 3 (pieces 3 and
    // 4) turns 7 into 5, and 4, which is removed, into 3, the piece that takes their place.
    if (m_lastTouched >= at + count)
        m_lastTouched -= count;
    else if (m_lastTouched >= at)
        m_lastTouched = at;
    m_pieces.erase(m_pieces.begin() + at, m_pieces.begin() + at + count);
    m_tops.erase(m_tops.begin() + at, m_tops.begin() + at + count);
    // The piece after them moves up.
    touch(at);
}

void PictureLayout::setPiece(int piece, LayoutPiece content)
{
    // Only node pieces widen the reach values, the loop stopping at once for the titles or footer;
    // the values only grow, so they cover every node ever set, removed ones included.
    const bool isNode = piece > 0 && piece < int(m_pieces.size()) - 1;
    for (const DrawOperation &operation : content.operations) {
        if (!isNode)
            break;
        const int margin = reachMargin(operation);
        // A text cell at row -2, 20 high, reaches 11 - (-2) = 13 rows above the node's top and 17
        // + 11 = 28 below it, and its cell ends at 18.
        m_nodeReachUp = std::max(m_nodeReachUp, margin - operation.rect.top());
        m_nodeReachDown = std::max(m_nodeReachDown, operation.rect.bottom() + margin);
        m_nodeCellBottom = std::max(m_nodeCellBottom, cellBottom(operation));
    }
    m_pieces[std::size_t(piece)] = std::move(content);
    touch(piece);
}

void PictureLayout::touch(int piece)
{
    // The titles stand at the top and the footer below the last node whatever changed.
    if (piece < 1 || piece > nodeCount())
        return;
    m_firstTouched = std::min(m_firstTouched, piece);
    m_lastTouched = std::max(m_lastTouched, piece);
}

void PictureLayout::setFonts(const std::vector<CreditsFont> &fonts)
{
    if (fonts == m_fonts)
        return;
    m_fonts = fonts;
    m_fontHashes.clear();
    for (const CreditsFont &font : m_fonts)
        m_fontHashes.push_back(fontHash(font));
}

void PictureLayout::place()
{
    stackPieces();
    // The used height ends where the footer's advance takes it; the picture rounds that up to
    // whole blocks, but never below the minimum.
    m_usedHeight = m_tops.back() + m_pieces.back().advance;
    m_pictureHeight = std::max(RenderPass::kMinimumPictureHeight, roundUpToBlock(m_usedHeight));
    findGrowth();
    // An empty touched range, first past every piece and last before every node, so the next
    // place() restacks only what is touched by then.
    m_firstTouched = int(m_pieces.size());
    m_lastTouched = 0;
}

void PictureLayout::stackPieces()
{
    // Below the changed nodes, the first node that stays where it was keeps all after it
    // where they were.
    const std::size_t footer = m_pieces.size() - 1;
    for (std::size_t piece = std::size_t(std::max(1, m_firstTouched)); piece < footer; ++piece) {
        const int top = m_tops[piece - 1] + m_pieces[piece - 1].advance;
        // Every piece through the one after the last touched is restacked; past it, the first
        // unchanged top ends the loop. With pieces 3 and 4 touched, if 4 grew by 10 rows every
        // later node moves 10, and if it kept its advance piece 6 comes out unchanged and stops
        // the loop.
        if (int(piece) > m_lastTouched + 1 && top == m_tops[piece])
            break;
        m_tops[piece] = top;
    }
    // touch() never marks the footer, so it is restacked on every call.
    m_tops[footer] = m_tops[footer - 1] + m_pieces[footer - 1].advance;
}

void PictureLayout::findGrowth()
{
    // A pass grows the picture before it draws a text that would end below it, to twice its
    // height or to the text's block, whichever is more.
    m_growth.clear();
    int height = RenderPass::kMinimumPictureHeight;
    Position from{0, 0};
    while (const std::optional<Position> found = firstReachingBelow(height, from)) {
        const int bottom = m_tops[std::size_t(found->first)] +
                           cellBottom(m_pieces[std::size_t(found->first)]
                                          .operations[std::size_t(found->second)]);
        // With a minimum of 800 rows and 400-row blocks, a cell ending at row 1000 grows the
        // picture to max(1200, 1600) = 1600, and a later one ending at 3000 to max(3200, 3200) =
        // 3200.
        height = std::max(roundUpToBlock(bottom), 2 * height);
        m_growth.emplace_back(*found, height);
        // The search resumes after the found operation with the new height, so m_growth stays in
        // drawing order, which pictureHeightAt's binary search needs.
        from = {found->first, found->second + 1};
    }
}

std::optional<PictureLayout::Position> PictureLayout::firstReachingBelow(int rows,
                                                                        Position from) const
{
    const int lastNode = nodeCount();
    for (int piece = from.first; piece < int(m_pieces.size()); ++piece) {
        int first = piece == from.first ? from.second : 0;
        // Nodes are stacked downwards: skip those whose cells all end above rows.
        if (piece >= 1 && piece <= lastNode && m_tops[std::size_t(piece)] + m_nodeCellBottom <= rows) {
            const auto end = m_tops.begin() + lastNode + 1;
            const auto next = std::upper_bound(m_tops.begin() + piece, end, rows - m_nodeCellBottom);
            if (int(next - m_tops.begin()) != piece) {
                piece = int(next - m_tops.begin());
                first = 0;
            }
        }
        const std::vector<DrawOperation> &operations = m_pieces[std::size_t(piece)].operations;
        for (int index = first; index < int(operations.size()); ++index) {
            if (operations[std::size_t(index)].kind == DrawOperation::Kind::Text &&
                m_tops[std::size_t(piece)] + cellBottom(operations[std::size_t(index)]) > rows)
                return Position{piece, index};
        }
    }
    return std::nullopt;
}

int PictureLayout::pictureHeightAt(Position position) const
{
    // upper_bound finds the first growth after position, so the one before it is the latest at or
    // before it: with a growth at (3, 0), position (3, 0) gets its height and (2, 5) the minimum.
    const auto after = std::upper_bound(
        m_growth.begin(), m_growth.end(), position,
        [](const Position &p, const std::pair<Position, int> &growth) { return p < growth.first; });
    return after == m_growth.begin() ? RenderPass::kMinimumPictureHeight : std::prev(after)->second;
}

DrawOperation PictureLayout::placed(Position position) const
{
    DrawOperation operation =
        m_pieces[std::size_t(position.first)].operations[std::size_t(position.second)];
    // Moved down by its piece's top, and given the height findGrowth found in place of the one the
    // canvas recorded while the piece was laid out alone.
    operation.rect.translate(0, m_tops[std::size_t(position.first)]);
    operation.pictureHeight = pictureHeightAt(position);
    return operation;
}

std::vector<DrawOperation> PictureLayout::operations() const
{
    std::vector<DrawOperation> operations;
    for (int piece = 0; piece < int(m_pieces.size()); ++piece) {
        for (int index = 0; index < int(m_pieces[std::size_t(piece)].operations.size()); ++index)
            operations.push_back(placed({piece, index}));
    }
    return operations;
}

QList<QRgb> PictureLayout::colours() const
{
    // Black comes first as the background, then every font's colour whether drawn or not,
    // rectangle outlines and fills, each compared by rgb() so it is listed once.
    QList<QRgb> colours = {qRgb(0, 0, 0)};
    const auto add = [&colours](const QColor &colour) {
        if (!colours.contains(colour.rgb()))
            colours.append(colour.rgb());
    };
    for (const CreditsFont &font : m_fonts)
        add(font.color);
    for (const LayoutPiece &piece : m_pieces) {
        for (const DrawOperation &operation : piece.operations) {
            if (operation.kind == DrawOperation::Kind::Rectangle)
                add(operation.pen);
            if (operation.fill)
                add(*operation.fill);
        }
    }
    return colours;
}

std::pair<int, int> PictureLayout::reach(const DrawOperation &operation) const
{
    const int margin = reachMargin(operation);
    // Rows are clipped to the picture's end when the operation was drawn, or to the final end if
    // that is higher; an operation wholly below its end gives first > last.
    const int below = std::min(operation.pictureHeight, m_pictureHeight);
    return {std::max(0, operation.rect.top() - margin),
            std::min(below - 1, operation.rect.bottom() + margin)};
}

std::vector<DrawOperation> PictureLayout::operationsIn(int block) const
{
    std::vector<DrawOperation> operations;
    if (block < 1 || block > blockCount())
        return operations;
    const int top = (block - 1) * RenderPass::kBlockHeight;
    const int bottom = top + RenderPass::kBlockHeight - 1;
    const auto takeReaching = [&](int piece) {
        for (int index = 0; index < int(m_pieces[std::size_t(piece)].operations.size()); ++index) {
            DrawOperation operation = placed({piece, index});
            const auto [first, last] = reach(operation);
            if (first <= last && first <= bottom && last >= top)
                operations.push_back(std::move(operation));
        }
    };
    takeReaching(0);
    // The nodes whose tops lie close enough above or below the block for their operations to
    // reach it.
    const auto nodes = m_tops.begin() + 1;
    const auto nodesEnd = nodes + nodeCount();
    // A node at top t reaches rows t - m_nodeReachUp to t + m_nodeReachDown, so it can touch the
    // block only when top - m_nodeReachDown <= t <= bottom + m_nodeReachUp; these bounds take
    // exactly those tops, and titles, nodes and footer are taken in drawing order.
    const auto first = std::lower_bound(nodes, nodesEnd, top - m_nodeReachDown);
    const auto last = std::upper_bound(first, nodesEnd, bottom + m_nodeReachUp);
    for (auto node = first; node != last; ++node)
        takeReaching(int(node - m_tops.begin()));
    takeReaching(int(m_pieces.size()) - 1);
    return operations;
}

quint64 PictureLayout::fingerprint(int block) const
{
    // What a block shows depends on its operations relative to its top, and on where the
    // picture ended for each of them, as far as that lies within the block.
    const int top = (block - 1) * RenderPass::kBlockHeight;
    // For block 2 with 400-row blocks (top 400), a picture 600 high leaves 200 rows within it,
    // 1200 leaves all 400 and 300 none.
    const auto rowsWithin = [top](int pictureHeight) {
        return std::clamp(pictureHeight - top, 0, RenderPass::kBlockHeight);
    };
    // The range flag keeps a block outside the picture from matching an empty block inside it.
    size_t hash = qHashMulti(0, block < 1 || block > blockCount(), rowsWithin(m_pictureHeight));
    for (const DrawOperation &operation : operationsIn(block)) {
        const QRect rect = operation.rect.translated(0, -top);
        hash = qHashMulti(hash, int(operation.kind), rect.x(), rect.y(), rect.width(),
                          rect.height(), rowsWithin(operation.pictureHeight),
                          operation.fill ? operation.fill->rgba() : 0u, bool(operation.fill));
        if (operation.kind == DrawOperation::Kind::Text)
            hash = qHashMulti(hash, operation.text, m_fontHashes[std::size_t(operation.fontIndex)]);
        else
            hash = qHashMulti(hash, operation.pen.rgba(), int(operation.penStyle));
    }
    return hash;
}

void PictureLayout::drawBlock(int block, Canvas &canvas) const
{
    for (const DrawOperation &operation : operationsIn(block))
        replay(operation, canvas);
    // The pass ends by cutting the picture to its final height.
    canvas.setPictureHeight(m_pictureHeight);
}

void PictureLayout::replay(const DrawOperation &operation, Canvas &canvas) const
{
    // The canvas takes each operation's picture height before it draws, so the operation is
    // repeated as the pass drew it.
    if (canvas.pictureHeight() != operation.pictureHeight)
        canvas.setPictureHeight(operation.pictureHeight);
    // The brush is set for every operation, cleared when it had none, so each draws with its own.
    if (operation.fill)
        canvas.setBrushColor(*operation.fill);
    else
        canvas.setBrushClear();
    const QRect &rect = operation.rect;
    if (operation.kind == DrawOperation::Kind::Text) {
        canvas.assignFont(m_fonts[std::size_t(operation.fontIndex)]);
        canvas.drawText(rect.x(), rect.y(), operation.text);
    } else {
        canvas.setPen(operation.pen, operation.penStyle);
        // rect holds inclusive corners, so adding 1 gives back the exclusive ends drawRectangle
        // took when it was recorded.
        canvas.drawRectangle(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    }
}
