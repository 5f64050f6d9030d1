/*
 * Undo and redo hand the stored before or after fonts to the callback given at construction, which
 * makes the change.
 */
#include "session/FontsCommand.h"

FontsCommand::FontsCommand(const QString &text, FontSet before, FontSet after, Apply apply)
    : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)),
      m_apply(std::move(apply))
{
}

void FontsCommand::undo()
{
    m_apply(m_before);
}

void FontsCommand::redo()
{
    m_apply(m_after);
}
