/*
 * Implements the undoable credits edits as CreditsEditCommand subclasses. Their apply and revert
 * find nodes through paths of rows, not through stored pointers, so a command keeps working after
 * nodes have been removed and inserted again. Each command records its paths when it is built, and
 * nodeAt and parentAt look them up on every run. This needs the document to have the shape it had
 * when the command last ran, which the undo stack's order provides. TitleCommand merges keystrokes
 * of one run; MoveNodeCommand learns its final place only from its first apply.
 */
#include "editor/CreditsCommands.h"

#include "document/CreditsDocument.h"
#include "editor/NodeSelection.h"

namespace {

// Where a place named in the list without some node lies once that node is at inserted: one
// row further down if the node went in before it among the same siblings.
CreditsEditCommand::NodePath placeAfterInsertion(CreditsEditCommand::NodePath path,
                                                 const CreditsEditCommand::NodePath &inserted)
{
    // E.g. inserted {2,1} and path {2,3}: same parent {2}, and row 1 <= 3, so path becomes {2,4}.
    // A path under another parent, or one no deeper than the inserted node's parent, stays as it
    // is.
    const qsizetype level = inserted.size() - 1;
    if (level < path.size() && path.first(level) == inserted.first(level) &&
        inserted.last() <= path.at(level))
        ++path[level];
    return path;
}

} // namespace

TitleCommand::TitleCommand(CreditsDocument &document, NodeSelection &selection, Title title,
                           const QString &text, bool startsRun)
    : CreditsEditCommand(document, selection, QStringLiteral("Titel ändern")), m_title(title),
      m_oldText(title == Title::First ? document.title1() : document.title2()), m_newText(text),
      m_startsRun(startsRun)
{
}

int TitleCommand::id() const
{
    // Ids 1 and 2 keep the two titles apart: the stack only merges adjacent commands with equal
    // ids.
    return 1 + int(m_title);
}

bool TitleCommand::mergeWith(const QUndoCommand *other)
{
    // Relies on every command with id 1 or 2 being a TitleCommand.
    const auto *next = static_cast<const TitleCommand *>(other);
    if (next->m_startsRun)
        return false;
    m_newText = next->m_newText;
    // A run whose text returns to the old text, e.g. typing "a" then deleting it, becomes obsolete
    // and the stack drops it.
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
    if (m_title == Title::First)
        document().setTitle1(text);
    else
        document().setTitle2(text);
}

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
    return new InsertNodesCommand(document, selection, QStringLiteral("Neuer Abschnitt"),
                                  {{{document.topLevelCount()}, {text, {}}}}, false);
}

InsertNodesCommand *InsertNodesCommand::newEntry(CreditsDocument &document,
                                                 NodeSelection &selection, CreditsNode *section,
                                                 const QString &text)
{
    return new InsertNodesCommand(document, selection, QStringLiteral("Neuer Eintrag"),
                                  {{pathOf(section) << section->childCount(), {text, {}}}}, false);
}

InsertNodesCommand *InsertNodesCommand::paste(CreditsDocument &document, NodeSelection &selection,
                                              const CreditsPlainText::Credits &credits)
{
    QList<Insertion> insertions;
    int sectionRow = document.topLevelCount();
    if (const CreditsNode *selected = selection.selectedNode()) {
        const CreditsNode *section = selected->parent() ? selected->parent() : selected;
        // E.g. a selected entry at row 2 makes the pasted entries go to rows 3, 4 and on; a
        // selected section takes them at its end.
        int entryRow = selected == section ? section->childCount() : selected->row() + 1;
        for (const QString &entry : credits.entries)
            insertions.append({pathOf(section) << entryRow++, {entry, {}}});
        sectionRow = section->row() + 1;
    }
    // With no selection only the sections are used. Rows are counted up because each insertion
    // assumes the earlier ones are already in place.
    for (const CreditsSubtree &section : credits.sections)
        insertions.append({{sectionRow++}, section});
    return new InsertNodesCommand(document, selection, QStringLiteral("Einfügen"),
                                  std::move(insertions), true);
}

void InsertNodesCommand::apply()
{
    CreditsNode *inserted = nullptr;
    // Applied in list order, which the rows computed in paste depend on.
    for (const Insertion &insertion : std::as_const(m_insertions)) {
        CreditsNode *parent = parentAt(insertion.place);
        inserted = insertSubtree(document(), parent, insertion.place.last(), insertion.tree);
        // parent is null for a top-level section, which has nothing to expand.
        if (parent)
            parent->expand();
    }
    // inserted is the last node put in, or nullptr if there were no insertions.
    if (m_selectsLast)
        selection().setSelectedNode(inserted);
}

void InsertNodesCommand::revert()
{
    // Reverse order keeps each path naming the node it inserted; removing the first of two pasted
    // sections first would move the second up a row.
    for (auto insertion = m_insertions.crbegin(); insertion != m_insertions.crend(); ++insertion)
        document().remove(nodeAt(insertion->place));
}

RemoveNodeCommand::RemoveNodeCommand(CreditsDocument &document, NodeSelection &selection,
                                     CreditsNode *node, const QString &text)
    : CreditsEditCommand(document, selection, text), m_path(pathOf(node))
{
}

void RemoveNodeCommand::apply()
{
    CreditsNode *node = nodeAt(m_path);
    // The snapshot is taken on every apply, so a redo records the node as it stands at that
    // moment.
    m_removed = CreditsSubtree::of(*node);
    document().remove(node);
}

void RemoveNodeCommand::revert()
{
    CreditsNode *parent = parentAt(m_path);
    // Goes back to the same row under the same parent path it was removed from.
    insertSubtree(document(), parent, m_path.last(), m_removed);
    if (parent)
        parent->expand();
}

SetTextCommand::SetTextCommand(CreditsDocument &document, NodeSelection &selection,
                               CreditsNode *node, const QString &text)
    : CreditsEditCommand(document, selection, QStringLiteral("Text ändern")), m_path(pathOf(node)),
      m_oldText(node->text()), m_newText(text)
{
}

void SetTextCommand::apply()
{
    nodeAt(m_path)->setText(m_newText);
}

void SetTextCommand::revert()
{
    nodeAt(m_path)->setText(m_oldText);
}

MoveNodeCommand::MoveNodeCommand(CreditsDocument &document, NodeSelection &selection,
                                 CreditsNode *node, CreditsNode *destination)
    : CreditsEditCommand(document, selection, QStringLiteral("Verschieben")), m_from(pathOf(node)),
      m_destination(destination)
{
}

void MoveNodeCommand::apply()
{
    CreditsNode *node = nodeAt(m_from);
    // Only the first apply goes through moveBefore and the document's own rules; the resulting
    // path is kept and the pointer dropped, so a redo uses m_to alone.
    if (m_destination) {
        node->moveBefore(m_destination);
        m_destination = nullptr;
        m_to = pathOf(node);
        // A drop that leaves the node where it was makes the command obsolete, so no step remains.
        setObsolete(m_to == m_from);
        return;
    }
    // m_to was measured with the node gone from m_from, and on redo the node is back there. E.g. a
    // section at {0} made an entry of the section then at {1}: with the node back at {0}, that
    // parent is at {2}.
    const NodePath toParent = placeAfterInsertion(m_to.first(m_to.size() - 1), m_from);
    document().moveNode(node, nodeAt(toParent), m_to.last());
}

void MoveNodeCommand::revert()
{
    // The mirror case: e.g. an entry of section {2} made a section at {0} now finds its old
    // section at {3}.
    const NodePath fromParent = placeAfterInsertion(m_from.first(m_from.size() - 1), m_to);
    document().moveNode(nodeAt(m_to), nodeAt(fromParent), m_from.last());
}
