/*
 * Sets one of the document's two titles as an undoable step and folds a run of keystrokes into it.
 * The first command keeps the old text taken at its construction; mergeWith copies each later
 * command's new text into it unless that command starts a run, and id() keeps the two titles
 * apart.
 */
#include "session/TitleCommand.h"

#include "document/CreditsDocument.h"
#include "session/CommandId.h"

#include <QCoreApplication>

TitleCommand::TitleCommand(CreditsDocument &document, NodeSelection &selection, CreditsTitle title,
                           const QString &text, bool startsRun)
    : CreditsEditCommand(document, selection,
                         QCoreApplication::translate("TitleCommand", "Titel ändern")),
      m_title(title),
      m_oldText(title == CreditsTitle::First ? document.title1() : document.title2()),
      m_newText(text), m_startsRun(startsRun)
{
}

int TitleCommand::id() const
{
    return int(m_title == CreditsTitle::First ? CommandId::FirstTitle : CommandId::SecondTitle);
}

bool TitleCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const TitleCommand *>(other);
    if (next->m_startsRun)
        return false;
    m_newText = next->m_newText;
    // Typing a letter and deleting it again makes the new text equal the old text, so the merged
    // step is marked obsolete.
    setObsolete(m_newText == m_oldText);
    return true;
}

void TitleCommand::apply()
{
    setTitle(m_newText);
}

void TitleCommand::revert()
{
    setTitle(m_oldText);
}

void TitleCommand::setTitle(const QString &text)
{
    if (m_title == CreditsTitle::First)
        document().setTitle1(text);
    else
        document().setTitle2(text);
}
