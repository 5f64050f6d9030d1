/*
 * Adapts a CreditsDocument's node tree to Qt's item model without copying it: each index carries
 * its CreditsNode as internal pointer, the invalid index stands for the document root, and each
 * document signal is forwarded as Qt's matching begin/end call. Beside the tree it keeps per-node
 * marks from a render pass, script errors and cut texts, which data() answers as red text, a
 * warning icon and a tooltip. setMarks rebuilds the marks and signals only the rows whose tooltip
 * changed. Structural changes set a flag so the next setMarks cannot be skipped, and removals drop
 * the marks of removed nodes before the nodes go.
 */
#include "editor/CreditsTreeModel.h"

#include "document/CreditsDocument.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QStyle>

namespace {

// The roles that mark() answers, and so the ones each changed mark row is signalled with.
const QList<int> kMarkRoles = {Qt::ForegroundRole, Qt::DecorationRole, Qt::ToolTipRole};

// The label is singular for one command and plural otherwise; for {"a", "b"} the tooltip is the
// script error message, a newline, the plural label and "a, b".
QString scriptErrorToolTip(const QStringList &commands)
{
    const QString label =
        commands.size() == 1
            ? QCoreApplication::translate("CreditsTreeModel", "Unbekannter Befehl: ")
            : QCoreApplication::translate("CreditsTreeModel", "Unbekannte Befehle: ");
    return scriptErrorMessage() + QLatin1Char('\n') + label + commands.join(QStringLiteral(", "));
}

} // namespace

CreditsTreeModel::CreditsTreeModel(const CreditsDocument &document, QObject *parent)
    : QAbstractItemModel(parent), m_document(document)
{
    connectDocument();
}

void CreditsTreeModel::connectDocument()
{
    connect(&m_document, &CreditsDocument::nodesAboutToBeInserted, this,
            [this](const CreditsNode *parent, int first, int last) {
                // A null parent gives the invalid index, so top-level nodes are inserted under the
                // root.
                beginInsertRows(indexOf(parent), first, last);
            });
    connect(&m_document, &CreditsDocument::nodesInserted, this, [this] {
        m_rowsChangedSinceMarks = true;
        endInsertRows();
    });
    connect(&m_document, &CreditsDocument::nodesAboutToBeRemoved, this,
            [this](const CreditsNode *parent, int first, int last) {
                // Marks are dropped before beginRemoveRows, while the removed nodes are still
                // reachable by row from their parent.
                forgetMarks(parent, first, last);
                beginRemoveRows(indexOf(parent), first, last);
            });
    connect(&m_document, &CreditsDocument::nodesRemoved, this, [this] {
        m_rowsChangedSinceMarks = true;
        endRemoveRows();
    });
    connect(
        &m_document, &CreditsDocument::nodeAboutToBeMoved, this,
        [this](const CreditsNode *node, const CreditsNode *destinationParent, int destinationRow) {
            // The row is read in the about-to signal, while the node still sits at its source
            // position.
            const int row = node->row();
            beginMoveRows(indexOf(node->parent()), row, row, indexOf(destinationParent),
                          destinationRow);
        });
    connect(&m_document, &CreditsDocument::nodeMoved, this, [this] {
        m_rowsChangedSinceMarks = true;
        endMoveRows();
    });
    connect(&m_document, &CreditsDocument::aboutToBeCleared, this, [this] {
        beginResetModel();
        // A reset drops every node, so every mark goes with it.
        m_marks.clear();
    });
    connect(&m_document, &CreditsDocument::cleared, this, [this] {
        m_rowsChangedSinceMarks = true;
        endResetModel();
    });
    connect(&m_document, &CreditsDocument::textChanged, this, [this](const CreditsNode *node) {
        const QModelIndex changed = indexOf(node);
        // Only the text roles change; a node's mark stays until the next setMarks.
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    });
}

QModelIndex CreditsTreeModel::indexOf(const CreditsNode *node) const
{
    if (!node)
        return {};
    // Column is always 0, as columnCount is 1; the row is the node's own position under its
    // parent.
    return createIndex(node->row(), 0, node);
}

const CreditsNode *CreditsTreeModel::nodeAt(const QModelIndex &index)
{
    // Static, since an index alone yields its node; an invalid index gives nullptr.
    return index.isValid() ? static_cast<const CreditsNode *>(index.constInternalPointer())
                           : nullptr;
}

QModelIndex CreditsTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    // hasIndex has already checked row against rowCount, so child(row) exists.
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
    // Only column 0 has children.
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
    const CreditsNode *node = nodeAt(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node->text();
    case Qt::ForegroundRole:
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
        return mark(node, role);
    default:
        return {};
    }
}

QVariant CreditsTreeModel::mark(const CreditsNode *node, int role) const
{
    const auto marked = m_marks.constFind(node);
    // An unmarked node gives an empty variant for all three roles, so its row keeps the view's
    // default colour, no icon and no tooltip.
    if (marked == m_marks.cend())
        return {};
    switch (role) {
    case Qt::ForegroundRole:
        return QColor(Qt::red);
    case Qt::DecorationRole:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    default:
        return *marked;
    }
}

void CreditsTreeModel::setMarks(const QList<ScriptError> &errors, const QList<int> &cutTexts)
{
    // After a change of text alone every node keeps its index, so a pass that reports the same
    // indexes marks the same nodes: with many marks, making them again cost more than the
    // keystroke's whole pass.
    if (!m_rowsChangedSinceMarks && errors == m_markedErrors && cutTexts == m_markedCutTexts)
        return;
    m_markedErrors = errors;
    m_markedCutTexts = cutTexts;
    m_rowsChangedSinceMarks = false;
    // Grouping by node gives a node with several unknown commands one tooltip listing them all.
    QHash<const CreditsNode *, QStringList> unknownCommands;
    for (const ScriptError &error : errors)
        unknownCommands[m_document.nodeAt(error.nodeIndex)].append(error.command);
    QHash<const CreditsNode *, QString> marks;
    for (auto node = unknownCommands.cbegin(); node != unknownCommands.cend(); ++node)
        marks.insert(node.key(), scriptErrorToolTip(node.value()));
    for (int index : cutTexts) {
        // Negative cut-text indexes are skipped.
        if (index < 0)
            continue;
        // operator[] inserts an empty tooltip for a node with no script error; one that has a
        // script error gets the width note on a new line.
        QString &toolTip = marks[m_document.nodeAt(index)];
        if (!toolTip.isEmpty())
            toolTip += QLatin1Char('\n');
        toolTip += tr("Zu breit: wird am Bildrand abgeschnitten");
    }

    // Every built tooltip is non-empty, so a newly marked node always differs from the empty
    // value() of an absent key and is signalled.
    QList<const CreditsNode *> changed;
    for (auto mark = marks.cbegin(); mark != marks.cend(); ++mark) {
        if (m_marks.value(mark.key()) != mark.value())
            changed.append(mark.key());
    }
    // Nodes marked before but not now must be signalled too, so the view clears their colour and
    // icon.
    for (auto mark = m_marks.cbegin(); mark != m_marks.cend(); ++mark) {
        if (!marks.contains(mark.key()))
            changed.append(mark.key());
    }
    // The new marks are stored before dataChanged, so views that query data() in response see
    // them.
    m_marks = std::move(marks);
    for (const CreditsNode *node : std::as_const(changed)) {
        const QModelIndex index = indexOf(node);
        emit dataChanged(index, index, kMarkRoles);
    }
}

// Recurses into children, so removing a section with entries drops the marks of its entries as
// well.
void CreditsTreeModel::forgetMarks(const CreditsNode *parent, int first, int last)
{
    // A removed node's address may come back for a new node before the next pass.
    const CreditsNode *parentNode = parent ? parent : m_document.root();
    for (int row = first; row <= last; ++row) {
        const CreditsNode *node = parentNode->child(row);
        m_marks.remove(node);
        if (node->hasChildren())
            forgetMarks(node, 0, node->childCount() - 1);
    }
}

Qt::ItemFlags CreditsTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // ItemIsEditable only lets the view open its in-place editor; the model has no setData, and
    // the text reaches the document through the view's handlers.
    const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    // An entry never has children. Told so, the view lays out its rows without asking for each
    // one whether it is expanded, a lookup in the model's persistent indexes that, with as many
    // rows as long credits have, took a fifth of the time after every removal or insertion.
    return nodeAt(index)->parent() ? editable | Qt::ItemNeverHasChildren : editable;
}
