#include "render/RenderPass.h"

#include "document/CreditsDocument.h"
#include "fonts/FontSet.h"
#include "render/Canvas.h"

#include <algorithm>

namespace {

constexpr int kPictureCentre = 150;
constexpr int kSecondTitleTop = 25;
constexpr int kFirstLineY = 70;
constexpr int kSectionAdvance = 80;
constexpr int kEntryAdvance = 30;
constexpr int kSmallEntryAdvance = 23;
constexpr int kAlsPullUp = 20;
constexpr int kEmptyEntryPullBack = 10;
constexpr int kSmallEmptyEntryPullBack = 7;
constexpr int kOverlongSplitDrop = 30;
constexpr int kSplitEntryGap = 20;
constexpr int kEmptyListHeight = 30;
constexpr int kFooterGap = 10;
constexpr int kSmallEntryPoints = 15;
constexpr int kFooterPoints = 12;

const QColor kBlack(0, 0, 0);

// Where word stands in text as a whole word: at the start or after a blank, and followed by a
// blank or the end. An empty word splits nothing.
qsizetype findSplitWord(const QString &text, const QString &word)
{
    if (word.isEmpty())
        return -1;
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        const bool startsWord = at == 0 || text.at(at - 1) == QLatin1Char(' ');
        const bool endsWord = end == text.size() || text.at(end) == QLatin1Char(' ');
        if (startsWord && endsWord)
            return at;
    }
    return -1;
}

int roundUpToBlock(int rows)
{
    return (rows + RenderPass::kBlockHeight - 1) / RenderPass::kBlockHeight *
           RenderPass::kBlockHeight;
}

} // namespace

RenderPass::RenderPass(const CreditsDocument &document, const FontSet &fonts, Canvas &canvas)
    : m_document(document), m_fonts(fonts), m_canvas(canvas)
{
}

std::optional<int> RenderPass::render()
{
    if (m_closing)
        return std::nullopt;

    m_scriptErrors.clear();
    m_cutTexts.clear();
    renderHead();
    const int count = m_document.count();
    for (int index = 0; index < count; ++index)
        renderNode(index);
    return renderFooter();
}

void RenderPass::renderHead()
{
    setState(NodeState());
    m_node = kTitle;
    clearPicture();
    drawTitle(1, m_document.title1(), 0);
    drawTitle(2, m_document.title2(), kSecondTitleTop);
    m_lineY = kFirstLineY;
}

int RenderPass::renderFooter()
{
    // The height of the last node's text in the font it left, which is the same for any text.
    m_lineY += m_document.count() > 0 ? m_canvas.textHeight(QString()) : kEmptyListHeight;
    // The footer's size is fixed; it is not the user's text to shorten.
    m_node = kFooterNode;
    drawFooter();

    // A picture grown by earlier, longer credits shrinks back to what this one needs.
    m_canvas.setPictureHeight(std::max(kMinimumPictureHeight, roundUpToBlock(m_lineY)));
    return m_lineY;
}

RenderPass::NodeState RenderPass::state() const
{
    return {m_lineY, m_prevLeft, m_prevRight, m_prevCentre, m_prefix.smallSection};
}

void RenderPass::setState(const NodeState &state)
{
    m_lineY = state.lineY;
    m_prevLeft = state.prevLeft;
    m_prevRight = state.prevRight;
    m_prevCentre = state.prevCentre;
    m_prefix = ScriptPrefixState();
    m_prefix.smallSection = state.smallSection;
}

void RenderPass::clearPicture()
{
    m_canvas.setPen(kBlack, PenStyle::Solid);
    m_canvas.setBrushColor(kBlack);
    m_canvas.drawRectangle(0, 0, kPictureWidth,
                           std::max(kMinimumPictureHeight, m_canvas.pictureHeight()));
    m_canvas.setBrushClear();
}

void RenderPass::drawTitle(int fontNumber, const QString &title, int y)
{
    m_canvas.assignFont(m_fonts.font(fontNumber));
    if (!title.isEmpty())
        textOut(kPictureCentre - m_canvas.textWidth(title) / 2, y, title);
}

void RenderPass::renderNode(int index)
{
    m_node = index;
    const CreditsNode *node = m_document.nodeAt(index);
    const int level = node->level();
    m_prefix.alignMode = AlignMode::Default;
    QString workingText = node->text();
    if (level == 0)
        m_prefix.smallSection = false;

    parseScriptPrefix(workingText, level, m_prefix, [this, index](const QString &command) {
        m_scriptErrors.append({index, command});
    });

    if (level == 0) {
        m_canvas.assignFont(m_fonts.sectionFont());
        m_lineY += kSectionAdvance;
        drawPiece(workingText, PieceKind::Left);
    } else if (level == 1) {
        renderEntry(index, std::move(workingText));
    }
    // Deeper nodes cannot be made by the editor's rules and are skipped.
}

void RenderPass::renderEntry(int index, QString workingText)
{
    m_canvas.assignFont(m_fonts.entryFont());
    if (m_prefix.smallSection)
        m_canvas.setFontSize(kSmallEntryPoints);

    const bool followsEntry = m_prefix.smallSection && m_document.nodeAt(index - 1)->level() == 1;
    m_lineY += followsEntry ? kSmallEntryAdvance : kEntryAdvance;

    const QString &splitWord = m_document.settings().splitWord;
    const qsizetype split = findSplitWord(workingText, splitWord);
    if (split == 0)
        m_lineY -= kAlsPullUp;

    if (workingText.isEmpty()) {
        m_lineY -= m_prefix.smallSection ? kSmallEmptyEntryPullBack : kEmptyEntryPullBack;
        return;
    }

    // "Name als Rolle": the name with the split word on the left, the role right-aligned. The
    // search is case-sensitive, and the blank after the split word is dropped.
    if (split < 0) {
        drawPiece(workingText, PieceKind::Right);
        return;
    }
    if (split > 0) {
        drawPiece(workingText.left(split + splitWord.size()), PieceKind::Left);
        if (m_canvas.textWidth(workingText) > kPictureWidth)
            m_lineY += kOverlongSplitDrop;
    }
    drawPiece(workingText.mid(split + splitWord.size() + 1), PieceKind::Right);

    const int next = index + 1;
    if (next < m_document.count() && m_document.nodeAt(next)->level() == 1)
        m_lineY += kSplitEntryGap;
}

void RenderPass::drawPiece(const QString &piece, PieceKind kind)
{
    const int width = m_canvas.textWidth(piece);
    const AlignMode mode = m_prefix.alignMode;
    int x = 0;
    if (mode == AlignMode::Default ||
        (mode == AlignMode::LeftOnPicture && kind == PieceKind::Left) ||
        (mode == AlignMode::RightOnPicture && kind == PieceKind::Right)) {
        x = kind == PieceKind::Left ? 0 : kPictureWidth - width;
        textOut(x, m_lineY, piece);
    } else {
        x = drawAlignedText(m_prevLeft, m_prevRight, m_prevCentre, m_lineY, mode, piece);
    }
    m_prevLeft = x;
    m_prevRight = x + width;
    m_prevCentre = x + width / 2;
}

int RenderPass::drawAlignedText(int prevLeft, int prevRight, int prevCentre, int y, AlignMode mode,
                                const QString &text)
{
    const int width = m_canvas.textWidth(text);
    int x = 0;
    switch (mode) {
    case AlignMode::Default:
        return prevLeft;
    case AlignMode::LeftOnPicture:
        x = 0;
        break;
    case AlignMode::CentreOnPicture:
        x = kPictureCentre - width / 2;
        break;
    case AlignMode::RightOnPicture:
        x = kPictureWidth - width;
        break;
    case AlignMode::LeftOnPreviousLine:
        x = prevLeft;
        break;
    case AlignMode::RightOnPreviousLine:
        x = prevRight - width;
        break;
    case AlignMode::CentreOnPreviousLine:
        x = prevCentre - width / 2;
        break;
    }
    textOut(x, y, text);
    return x;
}

void RenderPass::drawFooter()
{
    const QString &footer = m_document.settings().footer;
    if (footer.isEmpty())
        return;
    m_canvas.assignFont(m_fonts.entryFont());
    m_canvas.setFontSize(kFooterPoints);
    m_lineY += kFooterGap;
    textOut(kPictureCentre - m_canvas.textWidth(footer) / 2, m_lineY, footer);
    // The height is measured on the footer without its last two words, as it always was.
    m_lineY += m_canvas.textHeight(footer.section(QLatin1Char(' '), 0, -3));
}

void RenderPass::textOut(int x, int y, const QString &text)
{
    if (text.isEmpty())
        return;
    const int bottom = y + m_canvas.textHeight(text);
    // Doubling keeps the growth of very long credits linear; the pass trims the picture to
    // whole blocks at its end.
    if (bottom > m_canvas.pictureHeight())
        m_canvas.setPictureHeight(std::max(roundUpToBlock(bottom), 2 * m_canvas.pictureHeight()));
    m_canvas.drawText(x, y, text);
    if (m_node == kFooterNode || (x >= 0 && x + m_canvas.textWidth(text) <= kPictureWidth))
        return;
    if (m_node == kTitle || m_cutTexts.isEmpty() || m_cutTexts.constLast() != m_node)
        m_cutTexts.append(m_node);
}
