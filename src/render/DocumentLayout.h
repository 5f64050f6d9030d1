#pragma once

#include "fonts/FontSet.h"
#include "render/PictureLayout.h"
#include "render/RenderPass.h"
#include "render/ScriptPrefix.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class CreditsDocument;
class CreditsNode;
class LayoutCanvas;
class PreparedFonts;

// The layout of a document's credits picture, kept up to date with the document's changes: a
// change to one node lays out that node, and the nodes after it only as long as what it leaves
// for them changed; the rest stays as laid out and moves by the change in height. The titles
// and the footer are laid out every time. Other fonts, other settings or another document lay
// out everything.
class DocumentLayout {
public:
    explicit DocumentLayout(std::shared_ptr<PreparedFonts> fonts);
    ~DocumentLayout();
    DocumentLayout(const DocumentLayout &) = delete;
    DocumentLayout &operator=(const DocumentLayout &) = delete;

    // Lays out what changed in document since the last call.
    void update(const CreditsDocument &document, const FontSet &fonts);
    const PictureLayout &layout() const { return m_layout; }
    // Every unrecognised script command, in the order a pass meets them.
    const QList<ScriptError> &scriptErrors() const { return m_scriptErrors; }
    // The texts cut at the picture's edge, as RenderPass::cutTexts() gives them.
    const QList<int> &cutTexts() const { return m_cutTexts; }

private:
    // What a node leaves for the one after it: the pass's state with the line counted from the
    // node's end, the canvas font (an index into m_stateFonts), its script errors and
    // whether its text is cut at the picture's edge.
    struct NodeEnd {
        RenderPass::NodeState state;
        int font = -1;
        QStringList scriptErrors;
        bool cut = false;
    };

    void follow(const CreditsDocument &document);
    // The index of the first of parent's children first to last and the number of nodes they
    // and their entries make.
    std::pair<int, int> nodeRange(const CreditsNode *parent, int first, int last) const;
    void insertNodes(int first, int count);
    void removeNodes(int first, int count);
    void markChanged(int index);
    void startAfresh(int nodeCount);
    void layOutHead(RenderPass &pass);
    void layOutChangedNodes(RenderPass &pass);
    // Returns whether what the node leaves for the next one changed.
    bool layOutNode(RenderPass &pass, int index);
    void layOutFooter(RenderPass &pass);
    void enterAfter(RenderPass &pass, const NodeEnd &end);
    int stateFont(const CreditsFont &font);
    void collectScriptErrors();
    void collectCutTexts();

    std::shared_ptr<PreparedFonts> m_preparedFonts;
    std::unique_ptr<LayoutCanvas> m_canvas;
    PictureLayout m_layout;
    FontSet m_fonts;
    const CreditsDocument *m_document = nullptr;
    // Disconnects from the document when it goes.
    std::unique_ptr<QObject> m_connections;

    // Everything is laid out on the next update.
    bool m_afresh = true;
    // Nodes changed since the last update, by index; with their neighbours, whose drawing
    // depends on their levels.
    std::vector<int> m_changed;
    NodeEnd m_headEnd;
    std::vector<NodeEnd> m_nodeEnds;
    std::vector<CreditsFont> m_stateFonts;
    int m_nodesWithErrors = 0;
    bool m_errorsChanged = true;
    QList<ScriptError> m_scriptErrors;
    // The titles' cut marks, and how many nodes are cut.
    QList<int> m_headCut;
    int m_nodesCut = 0;
    bool m_cutChanged = true;
    QList<int> m_cutTexts;
};
