#pragma once

#include "render/ScriptPrefix.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class Canvas;
class CreditsDocument;
class FontSet;

// Draws the complete credits picture from a document and a font set: black background, the
// two centred titles, every section and entry in display order with its script commands
// applied, and the footer line; the split word and the footer come from the document's
// settings. Every pass redraws everything; nothing is cached between passes.
class RenderPass {
public:
    static constexpr int kPictureWidth = 300;
    static constexpr int kMinimumPictureHeight = 10000;
    static constexpr int kBlockHeight = 400;

    RenderPass(const CreditsDocument &document, const FontSet &fonts, Canvas &canvas);

    // While set, a pass returns at once and draws nothing (the editor is closing).
    void setClosing(bool closing) { m_closing = closing; }

    // Where a pass stands between two nodes: the top of the next line, and what the text drawn
    // last and the section's script commands leave for the next node. A node's drawing depends
    // on nothing else but its text and its neighbours' levels.
    struct NodeState {
        int lineY = 0;
        int prevLeft = 0;
        int prevRight = 0;
        int prevCentre = 0;
        bool smallSection = false;

        bool operator==(const NodeState &) const = default;
    };

    // Runs one pass. Returns the used height (the scroll range of the preview), or nothing
    // while closing is set. The picture keeps at least kMinimumPictureHeight rows and grows in
    // whole blocks to hold everything drawn.
    std::optional<int> render();
    // Every unrecognised script command of the last pass, in the order they were met.
    const QList<ScriptError> &scriptErrors() const { return m_scriptErrors; }
    // The texts of the last pass that reach past the picture's left or right edge and are cut
    // there, in display order: a node's absolute index, once per node, or kTitle for a title.
    static constexpr int kTitle = -1;
    const QList<int> &cutTexts() const { return m_cutTexts; }

    // The parts of a pass, for laying out a piece at a time: the black picture and the titles,
    // one node, and the footer after the last node, each from the state the one before left
    // and in the canvas font it left. renderFooter() returns the used height.
    void renderHead();
    void renderNode(int index);
    int renderFooter();
    NodeState state() const;
    void setState(const NodeState &state);
    QList<ScriptError> takeScriptErrors() { return std::exchange(m_scriptErrors, {}); }
    QList<int> takeCutTexts() { return std::exchange(m_cutTexts, {}); }

    // Draws text at y and at the x that mode chooses relative to the picture or to the
    // previous line; returns that x. The default placement draws nothing and returns prevLeft.
    int drawAlignedText(int prevLeft, int prevRight, int prevCentre, int y, AlignMode mode,
                        const QString &text);

private:
    enum class PieceKind { Left, Right };

    void clearPicture();
    void drawTitle(int fontNumber, const QString &title, int y);
    void renderEntry(int index, QString workingText);
    void drawPiece(const QString &piece, PieceKind kind);
    void drawFooter();
    // drawText that first grows the picture in whole blocks to hold the text cell.
    void textOut(int x, int y, const QString &text);

    const CreditsDocument &m_document;
    const FontSet &m_fonts;
    Canvas &m_canvas;
    QList<ScriptError> m_scriptErrors;
    QList<int> m_cutTexts;
    bool m_closing = false;

    static constexpr int kFooterNode = -2;

    // State of the pass being run: the node drawn, kTitle or kFooterNode.
    int m_node = kTitle;
    int m_lineY = 0;
    int m_prevLeft = 0;
    int m_prevRight = 0;
    int m_prevCentre = 0;
    ScriptPrefixState m_prefix;
};
