#include "editor/CreditsTreeView.h"

#include "document/CreditsDocument.h"
#include "editor/CreditsTreeHandlers.h"
#include "editor/CreditsTreeModel.h"
#include "editor/TextLengthLimit.h"
#include "session/CreditsSession.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int kIndent = 19;
// Distance from the top or bottom edge within which a drag scrolls the list.
constexpr int kAutoScrollMargin = 12;

// Lets the list see the key presses of its in-place editor, as the original list did, and lets
// the editor hold a node's whole text, however long a loaded file made it.
class EditorKeysDelegate : public QStyledItemDelegate {
public:
    EditorKeysDelegate(QObject *keyWatcher, QObject *parent)
        : QStyledItemDelegate(parent), m_keyWatcher(keyWatcher)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->installEventFilter(m_keyWatcher);
        if (auto *lineEdit = qobject_cast<QLineEdit *>(editor))
            liftTextLengthLimit(lineEdit);
        return editor;
    }

private:
    QObject *m_keyWatcher;
};

} // namespace

CreditsTreeView::CreditsTreeView(CreditsTreeModel &model, CreditsSession &session,
                                 CreditsTreeHandlers &handlers, QWidget *parent)
    : QTreeView(parent), m_model(model), m_session(session), m_handlers(handlers)
{
    setObjectName(QStringLiteral("sectionTree"));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(kIndent);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setDragEnabled(false);
    // Every row is one line of text. Uniform rows let the list place a row without measuring
    // every row above it, which cost seconds per key at the end of a long list once a change
    // had dropped the measured heights. The warning icon of a marked row keeps to the text's
    // height, so that a marked row is as tall as any other.
    setUniformRowHeights(true);
    fitIconsToText();
    setItemDelegate(new EditorKeysDelegate(this, this));
    setModel(&m_model);
    connectSignals();
}

void CreditsTreeView::connectSignals()
{
    const auto reportSelection = [this] { m_session.setSelectedNode(selectedNode()); };
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, reportSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, reportSelection);
    connect(&m_session, &CreditsSession::selectedNodeChanged, this,
            &CreditsTreeView::showSelectedNode);
    connect(&m_model.document(), &CreditsDocument::expanded, this,
            [this](const CreditsNode *node) { expand(m_model.indexOf(node)); });
    // Sections stay expanded: a collapse that gets past the disabled user controls is undone.
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) { expand(index); });
}

void CreditsTreeView::fitIconsToText()
{
    const int height = fontMetrics().height();
    setIconSize(QSize(height, height));
}

void CreditsTreeView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitIconsToText();
    QTreeView::changeEvent(event);
}

const CreditsNode *CreditsTreeView::selectedNode() const
{
    // Qt makes the first row current when the list gets the focus with nothing selected; a
    // row that is current but not highlighted is not what the user chose.
    const QModelIndex current = selectionModel()->currentIndex();
    return selectionModel()->isSelected(current) ? CreditsTreeModel::nodeAt(current) : nullptr;
}

void CreditsTreeView::showSelectedNode()
{
    const CreditsNode *node = m_session.selectedNode();
    if (node != selectedNode())
        selectNode(node);
}

void CreditsTreeView::selectNode(const CreditsNode *node)
{
    if (node)
        selectionModel()->setCurrentIndex(m_model.indexOf(node),
                                          QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clear();
}

const CreditsNode *CreditsTreeView::dropTarget() const
{
    return m_dragging && !m_dropAtEnd ? CreditsTreeModel::nodeAt(m_dropTarget) : nullptr;
}

const CreditsNode *CreditsTreeView::nodeAtPoint(int x, int y) const
{
    return CreditsTreeModel::nodeAt(indexAt(QPoint(x, y)));
}

QItemSelectionModel::SelectionFlags CreditsTreeView::selectionCommand(const QModelIndex &index,
                                                                      const QEvent *event) const
{
    // One selected node, always the current one: Ctrl+click must not deselect it.
    if (!index.isValid() || (event && event->type() == QEvent::MouseButtonRelease))
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

bool CreditsTreeView::event(QEvent *event)
{
    // The list keeps its own keys: Delete under the window's rule and F2 for editing in place.
    // The window's shortcuts on these keys act elsewhere.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool ownKey = key->key() == Qt::Key_Delete || key->key() == Qt::Key_F2;
        if (ownKey && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QTreeView::event(event);
}

void CreditsTreeView::keyPressEvent(QKeyEvent *event)
{
    if (m_dragging && event->key() == Qt::Key_Escape) {
        cancelDrag();
        return;
    }
    // The in-place editor takes its own keys, so a Delete that reaches the list is meant for
    // the selected node.
    const bool deletes = event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier;
    if (deletes)
        m_handlers.deleteKeyPressed();
    m_handlers.keyPressedInList();
    if (!deletes)
        QTreeView::keyPressEvent(event);
}

bool CreditsTreeView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched != this)
        m_handlers.keyPressedInList();
    return QTreeView::eventFilter(watched, event);
}

bool CreditsTreeView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool wasEditing = state() == EditingState;
    const bool result = QTreeView::edit(index, trigger, event);
    if (result && !wasEditing && state() == EditingState)
        m_editedIndex = index;
    return result;
}

void CreditsTreeView::commitData(QWidget *editor)
{
    const auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    const CreditsNode *node = CreditsTreeModel::nodeAt(m_editedIndex);
    if (lineEdit && node)
        m_handlers.inPlaceEditingAccepted(node, lineEdit->text());
}

void CreditsTreeView::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);
    m_pressPosition = event->position().toPoint();
    m_pressedOnNode = event->button() == Qt::LeftButton && indexAt(m_pressPosition).isValid();
}

void CreditsTreeView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (m_dragging) {
        dragMove(position);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    // With the button held Qt's view would move the selection along; the list drags instead.
    if (m_pressedOnNode &&
        (position - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        beginDrag();
        dragMove(position);
    }
}

void CreditsTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressedOnNode = false;
    if (m_dragging && event->button() == Qt::LeftButton) {
        endDrag(event->position().toPoint());
        return;
    }
    QTreeView::mouseReleaseEvent(event);
}

void CreditsTreeView::beginDrag()
{
    // The pressed node is the dragged one; the press has made it the selected node.
    selectNode(nodeAtPoint(m_pressPosition.x(), m_pressPosition.y()));
    m_dragging = true;
    m_dropTarget = QPersistentModelIndex();
    m_dropAtEnd = false;
}

bool CreditsTreeView::dragOver(const QPoint &position)
{
    if (!viewport()->rect().contains(position))
        return false;
    const QModelIndex under = indexAt(position);
    if (under.isValid())
        m_dropTarget = under;
    m_dropAtEnd = isBelowLastRow(position);
    return m_dropAtEnd || acceptsDropAt(position);
}

bool CreditsTreeView::isBelowLastRow(const QPoint &position) const
{
    const int count = m_model.document().count();
    if (count == 0)
        return false;
    const QModelIndex last = m_model.indexOf(m_model.document().nodeAt(count - 1));
    return position.y() > visualRect(last).bottom();
}

bool CreditsTreeView::acceptsDropAt(const QPoint &position) const
{
    const CreditsNode *dragged = selectedNode();
    if (!dragged || !dragged->hasChildren())
        return true;
    // Over no node the drop would go to the last highlighted node, which may be an entry.
    const CreditsNode *target = nodeAtPoint(position.x(), position.y());
    return target && target->level() == 0;
}

void CreditsTreeView::dragMove(const QPoint &position)
{
    scrollNearEdge(position);
    const bool accepted = dragOver(position);
    viewport()->setCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    viewport()->update();
}

void CreditsTreeView::endDrag(const QPoint &position)
{
    const bool accepted = dragOver(position);
    const CreditsNode *dragged = selectedNode();
    const CreditsNode *target = dropTarget();
    const bool atEnd = m_dropAtEnd;
    cancelDrag();
    if (accepted && dragged && atEnd)
        m_session.moveToEnd(dragged);
    else if (accepted && dragged && target)
        m_session.moveBefore(dragged, target);
}

void CreditsTreeView::cancelDrag()
{
    m_dragging = false;
    m_dropTarget = QPersistentModelIndex();
    m_dropAtEnd = false;
    viewport()->unsetCursor();
    viewport()->update();
}

void CreditsTreeView::scrollNearEdge(const QPoint &position)
{
    if (position.y() < kAutoScrollMargin)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (position.y() > viewport()->height() - kAutoScrollMargin)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CreditsTreeView::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (!m_dragging) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    // While dragging, the highlight marks the drop target instead of the selection.
    QStyleOptionViewItem highlighted = option;
    highlighted.state.setFlag(QStyle::State_Selected, !m_dropAtEnd && index == m_dropTarget);
    QTreeView::drawRow(painter, highlighted, index);
}

void CreditsTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (!m_dragging || !m_dropAtEnd)
        return;
    // No row to highlight: a line below the last one shows where the node goes.
    const CreditsDocument &document = m_model.document();
    const QRect last = visualRect(m_model.indexOf(document.nodeAt(document.count() - 1)));
    QPainter painter(viewport());
    painter.fillRect(QRect(0, last.bottom() + 1, viewport()->width(), 2),
                     palette().color(QPalette::Highlight));
}
