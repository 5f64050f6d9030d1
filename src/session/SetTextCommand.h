#pragma once

#include "session/CreditsEditCommand.h"

#include <QString>

// A new text for a node, from the text entry dialog or the in-place editor.
class SetTextCommand : public CreditsEditCommand {
public:
    SetTextCommand(CreditsDocument &document, NodeSelection &selection, const CreditsNode *node,
                   const QString &text);

protected:
    void apply() override;
    void revert() override;

private:
    NodePath m_path;
    QString m_oldText;
    QString m_newText;
};
