#pragma once

#include "render/ScriptPrefix.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QStringList>

class CreditsDocument;
class CreditsNode;

// Shows the node list of a CreditsDocument to a tree view. It keeps no copy of the data: every
// index points at its CreditsNode, and each change of the document arrives as the matching
// begin/end pair, so the view always shows the document's nodes, order and nesting.
//
// The model itself is read-only; the editor changes texts through its session, so that the
// in-place editor follows the same rules as the buttons.
//
// Nodes whose script commands the last render pass did not understand are marked: red text, a
// warning icon and a tooltip naming the unknown commands. The marks replace a message box per
// error and pass, which opened again at every keystroke and could pull the in-place editor
// away from under the key event being delivered to it.
class CreditsTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit CreditsTreeModel(const CreditsDocument &document, QObject *parent = nullptr);

    const CreditsDocument &document() const { return m_document; }
    QModelIndex indexOf(const CreditsNode *node) const;
    static const CreditsNode *nodeAt(const QModelIndex &index);

    // Marks the nodes named by the script errors and the cut texts (node indexes) of a render
    // pass of the document as it is now, and unmarks every other node.
    void setMarks(const QList<ScriptError> &errors, const QList<int> &cutTexts);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void connectDocument();
    QVariant mark(const CreditsNode *node, int role) const;
    void forgetMarks(const CreditsNode *parent, int first, int last);

    const CreditsDocument &m_document;
    // The tooltip of each marked node, keyed by node, so that a mark moves with its node
    // until the next pass.
    QHash<const CreditsNode *, QString> m_marks;
    // What the marks were made from, and whether nodes have come, gone or moved since.
    QList<ScriptError> m_markedErrors;
    QList<int> m_markedCutTexts;
    bool m_rowsChangedSinceMarks = false;
};
