#pragma once

#include "fonts/FontSet.h"

#include <QUndoCommand>

#include <functional>

// A change of the four fonts, by the font window, a font file or the standard fonts. The fonts
// are not part of the credits file, so the step leaves the credits as saved.
class FontsCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const FontSet &fonts)>;

    FontsCommand(const QString &text, FontSet before, FontSet after, Apply apply);

    void undo() override;
    void redo() override;

private:
    FontSet m_before;
    FontSet m_after;
    Apply m_apply;
};
