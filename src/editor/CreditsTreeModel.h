#pragma once

#include <QAbstractItemModel>

class CreditsDocument;
class CreditsNode;

// Shows the node list of a CreditsDocument to a tree view. It keeps no copy of the data: every
// index points at its CreditsNode, and each change of the document arrives as the matching
// begin/end pair, so the view always shows the document's nodes, order and nesting.
//
// The model itself is read-only; the editor changes texts through the document, so that the
// in-place editor follows the same rules as the buttons.
class CreditsTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit CreditsTreeModel(CreditsDocument &document, QObject *parent = nullptr);

    CreditsDocument &document() const { return m_document; }
    QModelIndex indexOf(const CreditsNode *node) const;
    static CreditsNode *nodeAt(const QModelIndex &index);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void connectDocument();

    CreditsDocument &m_document;
};
