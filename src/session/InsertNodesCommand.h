#pragma once

#include "document/CreditsPlainText.h"
#include "document/CreditsSubtree.h"
#include "session/CreditsEditCommand.h"

// New sections and entries: the one of "Neuer Abschnitt" or "Neuer Eintrag", or all that one
// paste brings.
class InsertNodesCommand : public CreditsEditCommand {
public:
    // At the end of the list.
    static InsertNodesCommand *newSection(CreditsDocument &document, NodeSelection &selection,
                                          const QString &text);
    // At the end of section.
    static InsertNodesCommand *newEntry(CreditsDocument &document, NodeSelection &selection,
                                        const CreditsNode *section, const QString &text);
    // Entries after the selected entry or at the end of the selected section, sections after
    // the selected node's section or at the end of the list. The last node pasted becomes the
    // selected one, so that the next paste follows it.
    static InsertNodesCommand *paste(CreditsDocument &document, NodeSelection &selection,
                                     const CreditsPlainText::Credits &credits);

protected:
    void apply() override;
    void revert() override;

private:
    struct Insertion {
        NodePath place;
        CreditsSubtree tree;
    };

    InsertNodesCommand(CreditsDocument &document, NodeSelection &selection, const QString &text,
                       QList<Insertion> insertions, bool selectsLast);

    QList<Insertion> m_insertions;
    bool m_selectsLast;
};
