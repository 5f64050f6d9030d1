// Moving nodes by dragging them in the list with the mouse.

#include "EditorHarness.h"
#include "PictureChecks.h"
#include "editor/CreditsTreeModel.h"
#include "editor/FontSettingsWindow.h"

#include <QTest>

class DragDropTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the outline before the drag, the text of the dragged node, the waypoints the
    // pointer passes through, and the outline expected after the release.
    void drag_data();
    void drag();
    void escapeCancelsTheDrag();
};

using namespace Qt::StringLiterals;

namespace {

// The pointer position for a waypoint: a node's text, "below" the last node, or "outside"
// the list.
QPoint waypoint(const Editor &editor, const QString &name)
{
    // These waypoints assume that the rows do not fill the viewport, so that 5 pixels above its
    // bottom is empty space below the last row.
    const QWidget *viewport = editor.tree.viewport();
    if (name == u"below")
        return {30, viewport->height() - 5};
    if (name == u"outside")
        return {viewport->width() + 40, viewport->height() / 2};
    return editor.rowCentre(findNode(editor.document, name));
}

} // namespace

void DragDropTest::drag_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("after");

    // Dropped on an entry, a dragged entry goes before that entry, even in another section.
    QTest::newRow("entry onto an entry of another section")
        << "A(a1,a2) B(b1,b2)"
        << "a1" << QStringList{u"b2"_s} << "A(a2) B(b1,a1,b2)";
    QTest::newRow("entry onto an entry of its own section")
        << "A(a1,a2,a3)"
        << "a3" << QStringList{u"a1"_s} << "A(a3,a1,a2)";
    // Dropped on a section, an entry becomes a section itself, placed before the section it was
    // dropped on.
    QTest::newRow("entry onto a section becomes a section")
        << "A(a1,a2) B(b1)"
        << "a1" << QStringList{u"B"_s} << "A(a2) a1 B(b1)";
    QTest::newRow("entry of a later section onto an earlier section")
        << "A B(b1,b2)"
        << "b2" << QStringList{u"A"_s} << "b2 A B(b1)";
    QTest::newRow("section without entries onto a section")
        << "A(a1) B C(c1)"
        << "B" << QStringList{u"A"_s} << "B A(a1) C(c1)";
    QTest::newRow("section with entries onto a section takes them along")
        << "A(a1) B C(c1)"
        << "C" << QStringList{u"A"_s} << "C(c1) A(a1) B";
    // A section without entries can become an entry. A section with entries is refused a place
    // under an entry, so the tree keeps its two levels.
    QTest::newRow("section without entries onto an entry becomes an entry")
        << "A(a1) B C(c1)"
        << "B" << QStringList{u"c1"_s} << "A(a1) C(B,c1)";
    QTest::newRow("section with entries onto an entry is refused")
        << "A(a1) B C(c1)"
        << "C" << QStringList{u"a1"_s} << "A(a1) B C(c1)";
    QTest::newRow("section with entries onto its own entry is refused")
        << "A(a1,a2) B"
        << "A" << QStringList{u"a2"_s} << "A(a1,a2) B";
    // Only the waypoint where the button is released decides the drop: passing over a1, where the
    // drop would be refused, does not stop the drop on A.
    QTest::newRow("section with entries over an entry, then a section")
        << "A(a1) B(b1) C"
        << "B" << QStringList{u"a1"_s, u"A"_s} << "B(b1) A(a1) C";
    QTest::newRow("a node onto itself") << "A(a1) B"
                                        << "B" << QStringList{u"B"_s} << "A(a1) B";
    // Released below the last node, an entry goes last in the last section, while a section goes
    // last at the top level.
    QTest::newRow("entry below the last node goes last in the last section")
        << "A(a1) B(b1)"
        << "a1" << QStringList{u"b1"_s, u"below"_s} << "A B(b1,a1)";
    QTest::newRow("entry of the last section below the last node")
        << "A(a1) B(b1,b2)"
        << "b1" << QStringList{u"below"_s} << "A(a1) B(b2,b1)";
    QTest::newRow("section without entries below the last node goes last")
        << "A(a1) B C(c1)"
        << "B" << QStringList{u"c1"_s, u"below"_s} << "A(a1) C(c1) B";
    QTest::newRow("section with entries below the last node goes last")
        << "A(a1) B(b1)"
        << "A" << QStringList{u"b1"_s, u"below"_s} << "B(b1) A(a1)";
    // The last node dropped below itself leaves the outline unchanged, so the session must stay
    // unmodified.
    QTest::newRow("the last node below itself stays")
        << "A(a1) B(b1)"
        << "b1" << QStringList{u"below"_s} << "A(a1) B(b1)";
    QTest::newRow("released outside the list")
        << "A(a1) B(b1)"
        << "a1" << QStringList{u"b1"_s, u"outside"_s} << "A(a1) B(b1)";
}

void DragDropTest::drag()
{
    QFETCH(QString, before);
    QFETCH(QString, dragged);
    QFETCH(QStringList, path);
    QFETCH(QString, after);

    Editor editor;
    setOutline(editor.session, before);
    QWidget *viewport = editor.tree.viewport();
    const CreditsNode *draggedNode = findNode(editor.document, dragged);

    // Sideways first, so the drag starts within the pressed node's row.
    const QPoint start = editor.rowCentre(draggedNode);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // The pointer moves sideways by more than the start distance, so the drag begins before any
    // waypoint is reached.
    QTest::mouseMove(viewport, start + QPoint(QApplication::startDragDistance() + 5, 0));
    for (const QString &name : path)
        QTest::mouseMove(viewport, waypoint(editor, name));
    // The release happens at the last waypoint, so the final element of path is the drop target.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, waypoint(editor, path.constLast()));

    QCOMPARE(outline(editor.document), after);
    // The dragged node stays selected after every drop, including refused drops and drops that
    // move nothing.
    QCOMPARE(editor.tree.selectedNode(), draggedNode);
    const auto *model = static_cast<const CreditsTreeModel *>(editor.tree.model());
    // After the drop, every section that has entries, including one newly filled by the drop, must
    // be expanded.
    for (int row = 0; row < editor.document.topLevelCount(); ++row) {
        const CreditsNode *section = editor.document.topLevelNode(row);
        QVERIFY(!section->hasChildren() || editor.tree.isExpanded(model->indexOf(section)));
    }
    QCOMPARE(editor.shownPicture(), editor.freshPicture());

    // A move is one step of the history; a drop that moves nothing is none.
    QCOMPARE(editor.session.isModified(), after != before);
    editor.trigger("undoAction");
    // When nothing moved, the undo has nothing of this drag to revert, and the outline still
    // equals the starting one.
    QCOMPARE(outline(editor.document), before);
    // Both undo and redo restore the selection to the dragged node.
    QCOMPARE(editor.tree.selectedNode()->text(), dragged);
    QVERIFY(!editor.session.isModified());
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
    editor.trigger("redoAction");
    QCOMPARE(outline(editor.document), after);
    QCOMPARE(editor.tree.selectedNode()->text(), dragged);
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
}

void DragDropTest::escapeCancelsTheDrag()
{
    Editor editor;
    setOutline(editor.session, QStringLiteral("A(a1) B"));
    QWidget *viewport = editor.tree.viewport();
    const QPoint start = editor.rowCentre(findNode(editor.document, QStringLiteral("B")));

    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(QApplication::startDragDistance() + 5, 0));
    QTest::mouseMove(viewport, waypoint(editor, QStringLiteral("A")));
    // Escape is sent to the list while the button is still held, before the release over A.
    QTest::keyClick(&editor.tree, Qt::Key_Escape);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, waypoint(editor, QStringLiteral("A")));

    // Without the cancel, B released over A would give "B A(a1)", as in the data row for a section
    // without entries dropped onto a section.
    QCOMPARE(outline(editor.document), QStringLiteral("A(a1) B"));
}

QTEST_MAIN(DragDropTest)
#include "DragDropTest.moc"
