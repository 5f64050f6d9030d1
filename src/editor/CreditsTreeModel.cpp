#include "editor/CreditsTreeModel.h"

#include "document/CreditsDocument.h"

CreditsTreeModel::CreditsTreeModel(CreditsDocument &document, QObject *parent)
    : QAbstractItemModel(parent), m_document(document)
{
    connectDocument();
}

void CreditsTreeModel::connectDocument()
{
    connect(&m_document, &CreditsDocument::nodesAboutToBeInserted, this,
            [this](CreditsNode *parent, int first, int last) {
                beginInsertRows(indexOf(parent), first, last);
            });
    connect(&m_document, &CreditsDocument::nodesInserted, this, [this] { endInsertRows(); });
    connect(&m_document, &CreditsDocument::nodesAboutToBeRemoved, this,
            [this](CreditsNode *parent, int first, int last) {
                beginRemoveRows(indexOf(parent), first, last);
            });
    connect(&m_document, &CreditsDocument::nodesRemoved, this, [this] { endRemoveRows(); });
    connect(&m_document, &CreditsDocument::nodeAboutToBeMoved, this,
            [this](CreditsNode *node, CreditsNode *destinationParent, int destinationRow) {
                const int row = node->row();
                beginMoveRows(indexOf(node->parent()), row, row, indexOf(destinationParent),
                              destinationRow);
            });
    connect(&m_document, &CreditsDocument::nodeMoved, this, [this] { endMoveRows(); });
    connect(&m_document, &CreditsDocument::aboutToBeCleared, this, [this] { beginResetModel(); });
    connect(&m_document, &CreditsDocument::cleared, this, [this] { endResetModel(); });
    connect(&m_document, &CreditsDocument::textChanged, this, [this](CreditsNode *node) {
        const QModelIndex changed = indexOf(node);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    });
}

QModelIndex CreditsTreeModel::indexOf(const CreditsNode *node) const
{
    if (!node)
        return {};
    return createIndex(node->row(), 0, const_cast<CreditsNode *>(node));
}

CreditsNode *CreditsTreeModel::nodeAt(const QModelIndex &index)
{
    return index.isValid() ? static_cast<CreditsNode *>(index.internalPointer()) : nullptr;
}

QModelIndex CreditsTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    const CreditsNode *parentNode = parent.isValid() ? nodeAt(parent) : m_document.root();
    return createIndex(row, column, parentNode->child(row));
}

QModelIndex CreditsTreeModel::parent(const QModelIndex &child) const
{
    const CreditsNode *node = nodeAt(child);
    return node ? indexOf(node->parent()) : QModelIndex();
}

int CreditsTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const CreditsNode *parentNode = parent.isValid() ? nodeAt(parent) : m_document.root();
    return parentNode->childCount();
}

int CreditsTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant CreditsTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return nodeAt(index)->text();
}

Qt::ItemFlags CreditsTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
