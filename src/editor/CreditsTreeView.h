#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

class CreditsNode;
class CreditsSession;
class CreditsTreeHandlers;
class CreditsTreeModel;

// The list of sections and entries: one selected node at most, the session's, sections never
// collapse, texts are edited in place, and a node is moved by dragging it within the list.
//
// The drag is tracked here with the mouse events instead of Qt's drag and drop: it never leaves
// the list, Qt's internal move follows other rules, and the list must know the node it last
// highlighted as drop target. The dragged node goes before that node, at its level, by the
// session's move; dropped below the last row, it goes to the end: a section last in the list,
// an entry last in the last section.
class CreditsTreeView : public QTreeView {
    Q_OBJECT

public:
    CreditsTreeView(CreditsTreeModel &model, CreditsSession &session, CreditsTreeHandlers &handlers,
                    QWidget *parent = nullptr);

    // The highlighted node; a row Qt makes current without highlighting it is not selected.
    const CreditsNode *selectedNode() const;
    // During a drag, the node the pointer was over last; otherwise nullptr, also while the
    // pointer is below the last row.
    const CreditsNode *dropTarget() const;
    // The node in the row at the viewport point (x, y), or nullptr.
    const CreditsNode *nodeAtPoint(int x, int y) const;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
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
    void paintEvent(QPaintEvent *event) override;

private:
    void connectSignals();
    void fitIconsToText();
    // Shows the session's selected node as the one highlighted row.
    void showSelectedNode();
    void selectNode(const CreditsNode *node);

    // A section with entries goes before sections only, so that its entries stay entries.
    bool acceptsDropAt(const QPoint &position) const;
    void beginDrag();
    void dragMove(const QPoint &position);
    void endDrag(const QPoint &position);
    void cancelDrag();
    bool dragOver(const QPoint &position);
    bool isBelowLastRow(const QPoint &position) const;
    void scrollNearEdge(const QPoint &position);

    CreditsTreeModel &m_model;
    CreditsSession &m_session;
    CreditsTreeHandlers &m_handlers;

    QPersistentModelIndex m_editedIndex;

    bool m_pressedOnNode = false;
    QPoint m_pressPosition;
    bool m_dragging = false;
    QPersistentModelIndex m_dropTarget;
    bool m_dropAtEnd = false;
};
