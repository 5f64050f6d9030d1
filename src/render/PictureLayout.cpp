#include "render/PictureLayout.h"

#include <QHashFunctions>

#include <algorithm>

namespace {

size_t fontHash(const CreditsFont &font)
{
    return qHashMulti(0, font.name, font.height, font.color.rgba(), font.bold, font.italic,
                      font.underline, font.strikeOut, int(font.pitch), font.charset);
}

} // namespace

PictureLayout::PictureLayout(std::vector<DrawOperation> operations, std::vector<CreditsFont> fonts,
                             int usedHeight, int pictureHeight)
    : m_operations(std::move(operations)), m_fonts(std::move(fonts)), m_usedHeight(usedHeight),
      m_pictureHeight(pictureHeight)
{
    for (const CreditsFont &font : m_fonts)
        m_fontHashes.push_back(fontHash(font));
    indexBlocks();
}

QList<QRgb> PictureLayout::colours() const
{
    QList<QRgb> colours = {qRgb(0, 0, 0)};
    const auto add = [&colours](const QColor &colour) {
        if (!colours.contains(colour.rgb()))
            colours.append(colour.rgb());
    };
    for (const CreditsFont &font : m_fonts)
        add(font.color);
    for (const DrawOperation &operation : m_operations) {
        if (operation.kind == DrawOperation::Kind::Rectangle)
            add(operation.pen);
        if (operation.fill)
            add(*operation.fill);
    }
    return colours;
}

std::pair<int, int> PictureLayout::reach(const DrawOperation &operation) const
{
    // A glyph may stand out of its cell, above an accent's cap or below a descender; half a
    // cell is more than any font takes. A rectangle covers exactly its rows.
    const int margin =
        operation.kind == DrawOperation::Kind::Text ? operation.rect.height() / 2 + 1 : 0;
    const int below = std::min(operation.pictureHeight, m_pictureHeight);
    return {std::max(0, operation.rect.top() - margin),
            std::min(below - 1, operation.rect.bottom() + margin)};
}

void PictureLayout::indexBlocks()
{
    // Two runs over the operations: count each block's share, then fill them in order.
    const int blocks = blockCount();
    m_blockStarts.assign(std::size_t(blocks) + 1, 0);
    const auto forEachBlock = [this, blocks](auto visit) {
        for (int index = 0; index < int(m_operations.size()); ++index) {
            const auto [first, last] = reach(m_operations[std::size_t(index)]);
            if (first > last)
                continue;
            const int lastBlock = std::min(blocks, last / RenderPass::kBlockHeight + 1);
            for (int block = first / RenderPass::kBlockHeight + 1; block <= lastBlock; ++block)
                visit(block, index);
        }
    };
    forEachBlock([this](int block, int) { ++m_blockStarts[std::size_t(block)]; });
    for (std::size_t block = 1; block < m_blockStarts.size(); ++block)
        m_blockStarts[block] += m_blockStarts[block - 1];
    m_blockOperations.resize(std::size_t(m_blockStarts.back()));
    std::vector<int> next(m_blockStarts.begin(), m_blockStarts.end() - 1);
    forEachBlock([this, &next](int block, int index) {
        m_blockOperations[std::size_t(next[std::size_t(block - 1)]++)] = index;
    });
}

std::span<const int> PictureLayout::operationsIn(int block) const
{
    if (block < 1 || block > blockCount())
        return {};
    const auto first = std::size_t(m_blockStarts[std::size_t(block - 1)]);
    const auto last = std::size_t(m_blockStarts[std::size_t(block)]);
    return std::span<const int>(m_blockOperations).subspan(first, last - first);
}

quint64 PictureLayout::fingerprint(int block) const
{
    // What a block shows depends on its operations relative to its top, and on where the
    // picture ended for each of them, as far as that lies within the block.
    const int top = (block - 1) * RenderPass::kBlockHeight;
    const auto rowsWithin = [top](int pictureHeight) {
        return std::clamp(pictureHeight - top, 0, RenderPass::kBlockHeight);
    };
    size_t hash = qHashMulti(0, block < 1 || block > blockCount(), rowsWithin(m_pictureHeight));
    for (const int index : operationsIn(block)) {
        const DrawOperation &operation = m_operations[std::size_t(index)];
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
    for (const int index : operationsIn(block))
        replay(m_operations[std::size_t(index)], canvas);
    // The pass ends by cutting the picture to its final height.
    canvas.setPictureHeight(m_pictureHeight);
}

void PictureLayout::replay(const DrawOperation &operation, Canvas &canvas) const
{
    if (canvas.pictureHeight() != operation.pictureHeight)
        canvas.setPictureHeight(operation.pictureHeight);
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
        canvas.drawRectangle(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    }
}
