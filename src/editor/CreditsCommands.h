#pragma once

#include "document/CreditsPlainText.h"
#include "document/CreditsSubtree.h"
#include "editor/CreditsEditCommand.h"

// The undoable edits of the credits, one class per kind of change.

// Typing in one of the two titles. The keystrokes of one run in one title make one step; a
// run that ends where it began leaves no step at all.
class TitleCommand : public CreditsEditCommand {
public:
    enum class Title { First, Second };

    // startsRun: the keystroke begins a new run instead of continuing the last one.
    TitleCommand(CreditsDocument &document, NodeSelection &selection, Title title,
                 const QString &text, bool startsRun);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply() override;
    void revert() override;

private:
    void setTitle(const QString &text);

    Title m_title;
    QString m_oldText;
    QString m_newText;
    bool m_startsRun;
};

// New sections and entries: the one of "Neuer Abschnitt" or "Neuer Eintrag", or all that one
// paste brings.
class InsertNodesCommand : public CreditsEditCommand {
public:
    // At the end of the list.
    static InsertNodesCommand *newSection(CreditsDocument &document, NodeSelection &selection,
                                          const QString &text);
    // At the end of section.
    static InsertNodesCommand *newEntry(CreditsDocument &document, NodeSelection &selection,
                                        CreditsNode *section, const QString &text);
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

// Deleting a node; a section goes with its entries, and comes back with them.
class RemoveNodeCommand : public CreditsEditCommand {
public:
    RemoveNodeCommand(CreditsDocument &document, NodeSelection &selection, CreditsNode *node,
                      const QString &text);

protected:
    void apply() override;
    void revert() override;

private:
    NodePath m_path;
    CreditsSubtree m_removed;
};

// A new text for a node, from the text entry dialog or the in-place editor.
class SetTextCommand : public CreditsEditCommand {
public:
    SetTextCommand(CreditsDocument &document, NodeSelection &selection, CreditsNode *node,
                   const QString &text);

protected:
    void apply() override;
    void revert() override;

private:
    NodePath m_path;
    QString m_oldText;
    QString m_newText;
};

// A node dragged before another node, with the level of its new place. A drop that changes
// nothing leaves no step.
class MoveNodeCommand : public CreditsEditCommand {
public:
    MoveNodeCommand(CreditsDocument &document, NodeSelection &selection, CreditsNode *node,
                    CreditsNode *destination);

protected:
    void apply() override;
    void revert() override;

private:
    NodePath m_from;
    // Known once the first move has been made by the document's rules.
    NodePath m_to;
    // Only for the first move.
    CreditsNode *m_destination;
};
