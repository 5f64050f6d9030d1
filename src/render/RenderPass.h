#pragma once

#include "render/ScriptPrefix.h"

#include <QList>
#include <QString>

#include <optional>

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

    // Runs one pass. Returns the used height (the scroll range of the preview), or nothing
    // while closing is set. The picture keeps at least kMinimumPictureHeight rows and grows in
    // whole blocks to hold everything drawn.
    std::optional<int> render();
    // Every unrecognised script command of the last pass, in the order they were met.
    const QList<ScriptError> &scriptErrors() const { return m_scriptErrors; }

    // Draws text at y and at the x that mode chooses relative to the picture or to the
    // previous line; returns that x. The default placement draws nothing and returns prevLeft.
    int drawAlignedText(int prevLeft, int prevRight, int prevCentre, int y, AlignMode mode,
                        const QString &text);

private:
    enum class PieceKind { Left, Right };

    void clearPicture();
    void drawTitle(int fontNumber, const QString &title, int y);
    void renderNode(int index);
    void renderEntry(int index, QString workingText);
    void drawPiece(const QString &piece, PieceKind kind);
    void drawFooter();
    // drawText that first grows the picture in whole blocks to hold the text cell.
    void textOut(int x, int y, const QString &text);

    const CreditsDocument &m_document;
    const FontSet &m_fonts;
    Canvas &m_canvas;
    QList<ScriptError> m_scriptErrors;
    bool m_closing = false;

    // State of the pass being run.
    int m_lineY = 0;
    int m_prevLeft = 0;
    int m_prevRight = 0;
    int m_prevCentre = 0;
    ScriptPrefixState m_prefix;
};
