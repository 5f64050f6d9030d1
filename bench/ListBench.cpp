#include "BenchDocuments.h"
#include "document/CreditsDocument.h"
#include "document/CreditsFile.h"
#include "document/CreditsNode.h"
#include "editor/CreditsTreeView.h"
#include "editor/MainWindow.h"
#include "editor/QtUserDialogs.h"
#include "session/CreditsSession.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

namespace {

// Every ninth node starts with a command the script does not know, so the list marks it.
void markEveryNinthNode(CreditsDocument &document)
{
    for (int index = 0; index < document.count(); index += 9) {
        CreditsNode *node = document.nodeAt(index);
        node->setText(QStringLiteral("\\q ") + node->text());
    }
}

// The editor's main window showing credits of nodeCount nodes, with the list focused on its
// last node. A key goes to the widget with the focus, as the window system delivers it, and
// the event loop then runs until the window is repainted.
class EditorList {
public:
    enum class Marks { None, EveryNinthNode };

    explicit EditorList(int nodeCount, Marks marks = Marks::None)
    {
        CreditsDocument source;
        fillTypicalCredits(source, nodeCount);
        if (marks == Marks::EveryNinthNode)
            markEveryNinthNode(source);
        QTemporaryFile file;
        file.open();
        CreditsFile::write(source, file);
        file.close();
        m_window.show();
        m_window.activateWindow();
        m_session.load(file.fileName());
        m_window.findChild<CreditsTreeView *>(QStringLiteral("sectionTree"))->setFocus();
        m_session.setSelectedNode(m_session.document().nodeAt(nodeCount - 1));
        settle();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QKeyEvent down(QEvent::KeyPress, key, modifiers, keyText(key));
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, keyText(key));
        QApplication::sendEvent(target, &up);
        settle();
    }
    void focusFirstTitle()
    {
        m_window.findChild<QLineEdit *>(QStringLiteral("title1Edit"))->setFocus();
        settle();
    }
    bool editing() const { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }
    int nodeCount() const { return m_session.document().count(); }
    // An entry added to the last section and taken away again: the list's rows change as
    // after any edit.
    void addAndUndo()
    {
        const CreditsDocument &document = m_session.document();
        m_session.addEntry(document.nodeAt(document.count() - 1), QStringLiteral("Neu"));
        m_session.history().undo();
        settle();
    }

private:
    static QString keyText(Qt::Key key)
    {
        return key == Qt::Key_X ? QStringLiteral("x") : QString();
    }
    void settle()
    {
        m_session.picture();
        QApplication::processEvents();
    }

    QtUserDialogs m_dialogs;
    CreditsSession m_session;
    MainWindow m_window{m_session, m_dialogs};
};

// Alternates first and second on each iteration, the way a user goes back and forth.
void pressInTurn(benchmark::State &state, EditorList &list, Qt::Key first, Qt::Key second)
{
    bool firstNext = true;
    for (auto _ : state) {
        list.press(firstNext ? first : second);
        firstNext = !firstNext;
    }
}

} // namespace

// Ctrl+Home and Ctrl+End in the list after an edit of its rows: the selection jumps over the
// whole list and the list scrolls to it.
static void BM_ListJumpToEnds(benchmark::State &state)
{
    EditorList list(int(state.range(0)));
    bool homeNext = true;
    for (auto _ : state) {
        state.PauseTiming();
        list.addAndUndo();
        state.ResumeTiming();
        list.press(homeNext ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        homeNext = !homeNext;
    }
}
BENCHMARK(BM_ListJumpToEnds)->Arg(100)->Arg(200000)->Unit(benchmark::kMillisecond);

// Up and Down at the end of the list.
static void BM_ListStep(benchmark::State &state)
{
    EditorList list(int(state.range(0)));
    pressInTurn(state, list, Qt::Key_Up, Qt::Key_Down);
}
BENCHMARK(BM_ListStep)->Arg(100)->Arg(200000)->Unit(benchmark::kMillisecond);

// F2 opens the in-place editor on the last node, Escape closes it again.
static void BM_ListEditInPlace(benchmark::State &state)
{
    EditorList list(int(state.range(0)));
    pressInTurn(state, list, Qt::Key_F2, Qt::Key_Escape);
}
BENCHMARK(BM_ListEditInPlace)->Arg(100)->Arg(200000)->Unit(benchmark::kMillisecond);

// A character typed into the open in-place editor and erased again.
static void BM_ListTypeInPlace(benchmark::State &state)
{
    EditorList list(int(state.range(0)));
    list.press(Qt::Key_F2);
    if (!list.editing())
        state.SkipWithError("F2 opened no in-place editor");
    pressInTurn(state, list, Qt::Key_X, Qt::Key_Backspace);
}
BENCHMARK(BM_ListTypeInPlace)->Arg(100)->Arg(200000)->Unit(benchmark::kMillisecond);

// Delete on the selected node, then Ctrl+Z: the list loses a row and gets it back, and the
// preview is drawn again after each.
static void BM_ListDeleteAndUndo(benchmark::State &state)
{
    EditorList list(int(state.range(0)));
    const int nodeCount = list.nodeCount();
    bool deleteNext = true;
    for (auto _ : state) {
        if (deleteNext)
            list.press(Qt::Key_Delete);
        else
            list.press(Qt::Key_Z, Qt::ControlModifier);
        if (list.nodeCount() != (deleteNext ? nodeCount - 1 : nodeCount))
            state.SkipWithError("Delete or Ctrl+Z did not change the list");
        deleteNext = !deleteNext;
    }
}
BENCHMARK(BM_ListDeleteAndUndo)->Arg(100)->Arg(200000)->Unit(benchmark::kMillisecond);

// A character typed into the first title and erased again, in credits where every ninth node is
// marked as a script error: the marks of the list stay as they are.
static void BM_MarkedTitleKeystroke(benchmark::State &state)
{
    EditorList list(int(state.range(0)), EditorList::Marks::EveryNinthNode);
    list.focusFirstTitle();
    pressInTurn(state, list, Qt::Key_X, Qt::Key_Backspace);
}
BENCHMARK(BM_MarkedTitleKeystroke)->Arg(100)->Arg(200000)->Unit(benchmark::kMillisecond);
