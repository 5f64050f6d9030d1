/*
 * Each command holds a list of row paths with subtrees. Apply inserts them in list order and
 * expands each parent; revert removes them in reverse order, so the earlier paths still name the
 * right rows.
 */
#include "session/InsertNodesCommand.h"

#include "document/CreditsDocument.h"
#include "session/NodeSelection.h"

#include <QCoreApplication>

InsertNodesCommand::InsertNodesCommand(CreditsDocument &document, NodeSelection &selection,
                                       const QString &text, QList<Insertion> insertions,
                                       bool selectsLast)
    : CreditsEditCommand(document, selection, text), m_insertions(std::move(insertions)),
      m_selectsLast(selectsLast)
{
}

InsertNodesCommand *InsertNodesCommand::newSection(CreditsDocument &document,
                                                   NodeSelection &selection, const QString &text)
{
    // One insertion at row topLevelCount: with three sections the path is [3], and the subtree is
    // the text with no entries.
    return new InsertNodesCommand(
        document, selection, QCoreApplication::translate("InsertNodesCommand", "Neuer Abschnitt"),
        {{{document.topLevelCount()}, {text, {}}}}, false);
}

InsertNodesCommand *InsertNodesCommand::newEntry(CreditsDocument &document,
                                                 NodeSelection &selection,
                                                 const CreditsNode *section, const QString &text)
{
    // The path is the section's path plus its child count: section 1 with four entries gives [1,
    // 4].
    return new InsertNodesCommand(
        document, selection, QCoreApplication::translate("InsertNodesCommand", "Neuer Eintrag"),
        {{pathOf(section) << section->childCount(), {text, {}}}}, false);
}

InsertNodesCommand *InsertNodesCommand::paste(CreditsDocument &document, NodeSelection &selection,
                                              const CreditsPlainText::Credits &credits)
{
    QList<Insertion> insertions;
    int sectionRow = document.topLevelCount();
    // With no node selected, only the sections are inserted, at the end of the list; loose entries
    // get no insertion.
    if (const CreditsNode *selected = selection.selectedNode()) {
        const CreditsNode *section = selected->parent() ? selected->parent() : selected;
        // A selected section takes the entries at its end, and a selected entry takes them right
        // after itself: a selected [1, 2] gives [1, 3], [1, 4] and so on.
        int entryRow = selected == section ? section->childCount() : selected->row() + 1;
        for (const QString &entry : credits.entries)
            insertions.append({pathOf(section) << entryRow++, {entry, {}}});
        // Sections follow the selected node's section: with [1, 2] selected they start at row 2.
        sectionRow = section->row() + 1;
    }
    for (const CreditsSubtree &section : credits.sections)
        insertions.append({{sectionRow++}, section});
    return new InsertNodesCommand(document, selection,
                                  QCoreApplication::translate("InsertNodesCommand", "Einfügen"),
                                  std::move(insertions), true);
}

void InsertNodesCommand::apply()
{
    const CreditsNode *inserted = nullptr;
    // Each row assumes the earlier insertions are already made: [1, 4] is only right once [1, 3]
    // is in.
    for (const Insertion &insertion : std::as_const(m_insertions)) {
        CreditsNode *parent = parentAt(insertion.place);
        inserted = insertSubtree(document(), parent, insertion.place.last(), insertion.tree);
        if (parent)
            parent->expand();
    }
    // Only a paste moves the selection here; otherwise CreditsEditCommand records the selection as
    // it is.
    if (m_selectsLast)
        selection().setSelectedNode(inserted);
}

void InsertNodesCommand::revert()
{
    // Last first: removing [1, 3] before [1, 4] would shift the latter to row 3.
    for (auto insertion = m_insertions.crbegin(); insertion != m_insertions.crend(); ++insertion)
        document().remove(nodeAt(insertion->place));
}
