#pragma once

#include "session/CreditsEditCommand.h"

enum class CreditsTitle { First, Second };

// Typing in one of the two titles. The keystrokes of one run in one title make one step; a
// run that ends where it began leaves no step at all.
class TitleCommand : public CreditsEditCommand {
public:
    // startsRun: the keystroke begins a new run instead of continuing the last one.
    TitleCommand(CreditsDocument &document, NodeSelection &selection, CreditsTitle title,
                 const QString &text, bool startsRun);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply() override;
    void revert() override;

private:
    void setTitle(const QString &text);

    CreditsTitle m_title;
    QString m_oldText;
    QString m_newText;
    bool m_startsRun;
};
