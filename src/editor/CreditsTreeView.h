#pragma once

#include "editor/NodeSelection.h"

#include <QPersistentModelIndex>
#include <QTreeView>

class CreditsNode;
class CreditsTreeHandlers;
class CreditsTreeModel;

// The list of sections and entries: one selected node at most, sections never collapse, texts are
// edited in place, and a node is moved by dragging it within the list.
//
// The drag is tracked here with the mouse events instead of Qt's drag and drop: it never leaves
// the list, Qt's internal move follows other rules, and the list must know the node it last
// highlighted as drop target. Whether a drop is accepted, and what it does, is decided by the
// handlers.
class CreditsTreeView : public QTreeView, public NodeSelection {
    Q_OBJECT

public:
    CreditsTreeView(CreditsTreeModel &model, CreditsTreeHandlers &handlers,
                    QWidget *parent = nullptr);

    CreditsNode *selectedNode() const override;
    void setSelectedNode(CreditsNode *node) override;
    // During a drag, the node the pointer was over last; otherwise nullptr.
    CreditsNode *dropTarget() const;
    // The node in the row at the viewport point (x, y), or nullptr.
    CreditsNode *nodeAtPoint(int x, int y) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void reset() override;

private:
    void connectSignals();
    bool isSelectionWithin(const QModelIndex &parent, int start, int end) const;
    QModelIndex successorOfRemoved(const QModelIndex &parent, int start, int end) const;
    void selectSuccessor();

    void beginDrag();
    void dragMove(const QPoint &position);
    void endDrag(const QPoint &position);
    void cancelDrag();
    bool dragOver(const QPoint &position);
    void scrollNearEdge(const QPoint &position);

    CreditsTreeModel &m_model;
    CreditsTreeHandlers &m_handlers;

    // While the selected node is being removed, Qt's own choice of a new current item is kept
    // quiet; the list selects the successor once the rows are gone and reports one change.
    bool m_removingSelected = false;
    QPersistentModelIndex m_successor;
    bool m_hadSelectionBeforeReset = false;

    QPersistentModelIndex m_editedIndex;

    bool m_pressedOnNode = false;
    QPoint m_pressPosition;
    bool m_dragging = false;
    QPersistentModelIndex m_dropTarget;
};
