/*
 * Keeps a picture layout in step with a CreditsDocument, so that a pass lays out only the nodes
 * whose input changed. follow connects to the document's signals, which mark node indexes as
 * changed or shift the stored per-node results as nodes are inserted, removed or moved; a clear, a
 * settings change, new fonts, the document's destruction or too many changes set m_afresh instead.
 * update then lays out the head, the changed nodes and the footer with one RenderPass, each node
 * entered with the state and font its predecessor left, carrying on past a node whose end differs
 * from before. Script errors and cut texts are gathered again only when a count or flag shows they
 * may differ.
 */
#include "render/DocumentLayout.h"

#include "document/CreditsDocument.h"
#include "render/LayoutCanvas.h"

#include <algorithm>

namespace {

// Beyond this many changes in one go (a file being read), laying out everything is cheaper
// than following them one by one.
constexpr std::size_t kMaxFollowedChanges = 1000;

} // namespace

DocumentLayout::DocumentLayout(std::shared_ptr<PreparedFonts> fonts)
    : m_preparedFonts(std::move(fonts))
{
}

DocumentLayout::~DocumentLayout() = default;

// Replacing the context object destroys the old one, which ends every connection made to a
// document followed before.
void DocumentLayout::follow(const CreditsDocument &document)
{
    m_connections = std::make_unique<QObject>();
    m_document = &document;
    // Nothing is known about the new document yet, so the next update lays out every node.
    m_afresh = true;
    QObject *context = m_connections.get();
    QObject::connect(&document, &CreditsDocument::textChanged, context,
                     [this](const CreditsNode *node) {
                         // While afresh, changes are not followed: every node is laid out anyway.
                         if (!m_afresh)
                             markChanged(node->absoluteIndex());
                     });
    QObject::connect(&document, &CreditsDocument::nodesInserted, context,
                     [this](const CreditsNode *parent, int first, int last) {
                         if (m_afresh)
                             return;
                         const auto [index, count] = nodeRange(parent, first, last);
                         insertNodes(index, count);
                     });
    QObject::connect(&document, &CreditsDocument::nodesAboutToBeRemoved, context,
                     [this](const CreditsNode *parent, int first, int last) {
                         if (m_afresh)
                             return;
                         const auto [index, count] = nodeRange(parent, first, last);
                         removeNodes(index, count);
                     });
    // A move is a removal from the old place and an insertion at the new one.
    QObject::connect(&document, &CreditsDocument::nodeAboutToBeMoved, context,
                     [this](const CreditsNode *node) {
                         if (!m_afresh)
                             removeNodes(node->absoluteIndex(), node->subtreeSize());
                     });
    QObject::connect(&document, &CreditsDocument::nodeMoved, context,
                     [this](const CreditsNode *node) {
                         if (!m_afresh)
                             insertNodes(node->absoluteIndex(), node->subtreeSize());
                     });
    QObject::connect(&document, &CreditsDocument::aboutToBeCleared, context,
                     [this] { m_afresh = true; });
    // The split word reaches every entry.
    QObject::connect(&document, &CreditsDocument::settingsChanged, context,
                     [this] { m_afresh = true; });
    // m_document is cleared so the next update follows whatever document it is given.
    QObject::connect(&document, &QObject::destroyed, context, [this] {
        m_document = nullptr;
        m_afresh = true;
    });
}

// Turns rows first..last of parent into absolute indexes: the start is the first row's index, the
// count sums the subtree sizes, so rows of 3 and 1 nodes give a count of 4; a null parent means
// the root's children.
std::pair<int, int> DocumentLayout::nodeRange(const CreditsNode *parent, int first, int last) const
{
    const CreditsNode *siblings = parent ? parent : m_document->root();
    int count = 0;
    for (int row = first; row <= last; ++row)
        count += siblings->child(row)->subtreeSize();
    return {siblings->child(first)->absoluteIndex(), count};
}

void DocumentLayout::insertNodes(int first, int count)
{
    m_layout.insertNodes(first, count);
    // m_nodeEnds keeps one entry per layout node, new ones empty.
    m_nodeEnds.insert(m_nodeEnds.begin() + first, std::size_t(count), NodeEnd());
    for (int &index : m_changed) {
        if (index >= first)
            index += count;
    }
    // Marks the node before, the new ones and the one after: 2 nodes inserted at 5 mark 4 to 7; a
    // -1 or an index past the end is dropped in layOutChangedNodes.
    for (int index = first - 1; index <= first + count; ++index)
        markChanged(index);
    // Collected error and cut lists hold node indexes, which shift past the insertion, so they are
    // gathered again while any node has them.
    m_errorsChanged = m_errorsChanged || m_nodesWithErrors > 0;
    m_cutChanged = m_cutChanged || m_nodesCut > 0;
}

void DocumentLayout::removeNodes(int first, int count)
{
    const auto begin = m_nodeEnds.begin() + first;
    const auto end = begin + count;
    // Counted before erasing, so the totals drop by exactly what the removed nodes carried.
    const auto withErrors = std::count_if(
        begin, end, [](const NodeEnd &nodeEnd) { return !nodeEnd.scriptErrors.isEmpty(); });
    m_nodesWithErrors -= int(withErrors);
    m_errorsChanged = m_errorsChanged || m_nodesWithErrors > 0 || withErrors > 0;
    const auto cut = std::count_if(begin, end, [](const NodeEnd &nodeEnd) { return nodeEnd.cut; });
    m_nodesCut -= int(cut);
    m_cutChanged = m_cutChanged || m_nodesCut > 0 || cut > 0;
    m_nodeEnds.erase(begin, end);
    m_layout.removeNodes(first, count);
    // Changes inside the removed range vanish with it; those after it move back by count.
    std::erase_if(m_changed,
                  [first, count](int index) { return index >= first && index < first + count; });
    for (int &index : m_changed) {
        if (index >= first + count)
            index -= count;
    }
    // The node now at first follows a different node than before, so it and its new predecessor
    // are laid out again.
    markChanged(first - 1);
    markChanged(first);
}

void DocumentLayout::markChanged(int index)
{
    if (m_afresh)
        return;
    m_changed.push_back(index);
    // Once afresh, nothing more is recorded until update clears the flag.
    if (m_changed.size() > kMaxFollowedChanges)
        m_afresh = true;
}

void DocumentLayout::update(const CreditsDocument &document, const FontSet &fonts)
{
    if (&document != m_document)
        follow(document);
    // Any difference in the fonts lays out every node again.
    if (!(fonts == m_fonts)) {
        m_fonts = fonts;
        m_afresh = true;
    }
    if (m_afresh)
        startAfresh(document.count());

    RenderPass pass(document, m_fonts, *m_canvas);
    layOutHead(pass);
    layOutChangedNodes(pass);
    layOutFooter(pass);
    m_layout.setFonts(m_canvas->fonts());
    m_layout.place();
    if (m_errorsChanged)
        collectScriptErrors();
    if (m_cutChanged)
        collectCutTexts();
    m_changed.clear();
    m_afresh = false;
}

void DocumentLayout::startAfresh(int nodeCount)
{
    // A new canvas and an empty layout, and every node listed as changed: 3 nodes give 0, 1 and 2.
    m_canvas = std::make_unique<LayoutCanvas>(m_preparedFonts);
    m_layout = PictureLayout();
    m_layout.insertNodes(0, nodeCount);
    m_nodeEnds.assign(std::size_t(nodeCount), NodeEnd());
    // NodeEnd.font indexes into m_stateFonts, so both are reset together.
    m_stateFonts.clear();
    m_nodesWithErrors = 0;
    m_errorsChanged = true;
    m_nodesCut = 0;
    m_cutChanged = true;
    m_changed.resize(std::size_t(nodeCount));
    for (int index = 0; index < nodeCount; ++index)
        m_changed[std::size_t(index)] = index;
}

void DocumentLayout::layOutHead(RenderPass &pass)
{
    // A fresh picture is as tall as the least picture; the pass clears that much.
    m_canvas->setPictureHeight(RenderPass::kMinimumPictureHeight);
    pass.renderHead();
    QList<int> headCut = pass.takeCutTexts();
    // A change in the head's cut texts is enough to gather the cut texts again.
    if (headCut != m_headCut) {
        m_headCut = std::move(headCut);
        m_cutChanged = true;
    }
    const RenderPass::NodeState state = pass.state();
    // lineY goes to the layout with the operations, while the kept state has it zeroed, so end
    // states compare equal wherever a part ends vertically.
    m_layout.setHead({m_canvas->takeOperations(), state.lineY});
    m_headEnd.state = state;
    m_headEnd.state.lineY = 0;
    m_headEnd.font = stateFont(m_canvas->font());
}

void DocumentLayout::layOutChangedNodes(RenderPass &pass)
{
    const int count = int(m_nodeEnds.size());
    // Sorted and unique, with the -1 and past-the-end marks from insertions and removals dropped.
    std::sort(m_changed.begin(), m_changed.end());
    m_changed.erase(std::unique(m_changed.begin(), m_changed.end()), m_changed.end());
    std::erase_if(m_changed, [count](int index) { return index < 0 || index >= count; });

    // From each changed node on, until a node leaves the same for the next one as before.
    auto next = m_changed.cbegin();
    bool carried = false;
    // With 2 and 5 changed among 8 nodes: 2 is laid out; if its end differs, 3 follows; if 3's end
    // is as before, the loop jumps to 5 and carries on from there until an end matches or the
    // nodes run out.
    for (int index = next == m_changed.cend() ? count : *next; index < count;) {
        const bool listed = next != m_changed.cend() && *next == index;
        if (listed)
            ++next;
        else if (!carried) {
            if (next == m_changed.cend())
                break;
            index = *next;
            continue;
        }
        carried = layOutNode(pass, index);
        ++index;
    }
}

bool DocumentLayout::layOutNode(RenderPass &pass, int index)
{
    // A node starts from the end its predecessor left, the first from the head's end, so unchanged
    // nodes before it are not run again.
    enterAfter(pass, index > 0 ? m_nodeEnds[std::size_t(index - 1)] : m_headEnd);
    pass.renderNode(index);
    const RenderPass::NodeState state = pass.state();
    m_layout.setNode(index, {m_canvas->takeOperations(), state.lineY});

    NodeEnd end;
    end.state = state;
    end.state.lineY = 0;
    end.font = stateFont(m_canvas->font());
    for (const ScriptError &error : pass.takeScriptErrors())
        end.scriptErrors.append(error.command);
    end.cut = !pass.takeCutTexts().isEmpty();

    NodeEnd &kept = m_nodeEnds[std::size_t(index)];
    // The count moves only when the node goes from no errors to some or back; any errors mark the
    // list for gathering, since their text may differ.
    if (!kept.scriptErrors.isEmpty() || !end.scriptErrors.isEmpty()) {
        m_nodesWithErrors += int(!end.scriptErrors.isEmpty()) - int(!kept.scriptErrors.isEmpty());
        m_errorsChanged = true;
    }
    if (end.cut != kept.cut) {
        m_nodesCut += end.cut ? 1 : -1;
        m_cutChanged = true;
    }
    // A different end state or font means the next node starts differently and must be laid out
    // too.
    const bool changed = end.state != kept.state || end.font != kept.font;
    kept = std::move(end);
    return changed;
}

void DocumentLayout::layOutFooter(RenderPass &pass)
{
    // The footer is laid out on every update, after the last node or, with no nodes, after the
    // head.
    enterAfter(pass, m_nodeEnds.empty() ? m_headEnd : m_nodeEnds.back());
    const int usedHeight = pass.renderFooter();
    m_layout.setFooter({m_canvas->takeOperations(), usedHeight});
}

void DocumentLayout::enterAfter(RenderPass &pass, const NodeEnd &end)
{
    m_canvas->assignFont(m_stateFonts[std::size_t(end.font)]);
    pass.setState(end.state);
}

int DocumentLayout::stateFont(const CreditsFont &font)
{
    // Equal fonts share one index, so layOutNode compares ends by an int rather than by font.
    const auto found = std::find(m_stateFonts.begin(), m_stateFonts.end(), font);
    if (found != m_stateFonts.end())
        return int(found - m_stateFonts.begin());
    m_stateFonts.push_back(font);
    return int(m_stateFonts.size()) - 1;
}

void DocumentLayout::collectScriptErrors()
{
    m_scriptErrors.clear();
    // Nothing is scanned while no node has errors.
    for (int index = 0; index < int(m_nodeEnds.size()) && m_nodesWithErrors > 0; ++index) {
        for (const QString &command : m_nodeEnds[std::size_t(index)].scriptErrors)
            m_scriptErrors.append({index, command});
    }
    m_errorsChanged = false;
}

void DocumentLayout::collectCutTexts()
{
    // The head's cut texts come first, then node indexes; the scan stops once all m_nodesCut
    // flagged nodes are found.
    m_cutTexts = m_headCut;
    for (int index = 0, left = m_nodesCut; index < int(m_nodeEnds.size()) && left > 0; ++index) {
        if (m_nodeEnds[std::size_t(index)].cut) {
            m_cutTexts.append(index);
            --left;
        }
    }
    m_cutChanged = false;
}
