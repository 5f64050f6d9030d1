// Undo and redo of every kind of change of the credits, and the unsaved state that follows the
// history.

#include "EditorHarness.h"
#include "PictureChecks.h"
#include "document/CreditsFile.h"

#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Makes one change through the window's own controls; each name is one kind of change.
void change(Editor &editor, const QString &kind)
{
    // Each branch works on whatever the test selected beforehand; keyClicks adds " 2" to the text
    // already in the first title rather than replacing it.
    if (kind == u"type in a title") {
        QTest::keyClicks(editor.control("title1Edit"), QStringLiteral(" 2"));
    } else if (kind == u"new section") {
        editor.clickWithPrompt("addSectionButton", QStringLiteral("N"));
    } else if (kind == u"new entry") {
        editor.clickWithPrompt("addEntryButton", QStringLiteral("n"));
    } else if (kind == u"text from the dialog") {
        editor.clickWithPrompt("editTextButton", QStringLiteral("T"));
    } else if (kind == u"text in place") {
        editor.editInPlace(QStringLiteral("T"), Qt::Key_Return);
    } else if (kind == u"Delete key") {
        QTest::keyClick(&editor.tree, Qt::Key_Delete);
    } else if (kind == u"Löschen") {
        editor.trigger("removeAction");
    } else if (kind == u"Ausschneiden") {
        editor.trigger("cutAction");
    } else if (kind == u"Einfügen") {
        // Lines with a leading tab become entries and an unindented line a section, so pasting
        // after a1 gives x and y as entries of A and a new section Z holding z, as the "Einfügen"
        // row expects.
        QGuiApplication::clipboard()->setText(QStringLiteral("\tx\n\ty\nZ\n\tz"));
        editor.trigger("pasteAction");
    }
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedo_data();
    void undoAndRedo();
    void keystrokesOfOneRunAreOneStep();
    void undoBackToTheSavedStateIsUnchanged();
    void openingOrStartingAnewEmptiesTheHistory_data();
    void openingOrStartingAnewEmptiesTheHistory();
    void shortcuts_data();
    void shortcuts();
};

void UndoTest::undoAndRedo_data()
{
    // Outlines are written as sections separated by blanks, with their entries in brackets:
    // "A(a1,a2) B" is section A with two entries and an empty section B.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selectedAfter");

    // content() is the first title, the second title and the outline joined by bars; every row but
    // the typing one leaves both titles at their defaults.
    const QString title = u"Sternensaga - Noch ne Kopie|Credits|"_s;
    QTest::newRow("typing in a title") << "A(a1)"
                                       << "a1"
                                       << "type in a title"
                                       << "Sternensaga - Noch ne Kopie 2|Credits|A(a1)"
                                       << "a1";
    QTest::newRow("new section") << "A(a1)"
                                 << "a1"
                                 << "new section" << title + u"A(a1) N"_s << "a1";
    QTest::newRow("new entry in a section without entries")
        << "A B"
        << "B"
        << "new entry" << title + u"A B(n)"_s << "B";
    QTest::newRow("text from the dialog") << "A(a1,a2)"
                                          << "a2"
                                          << "text from the dialog" << title + u"A(a1,T)"_s << "T";
    QTest::newRow("text in place") << "A(a1) B"
                                   << "B"
                                   << "text in place" << title + u"A(a1) T"_s << "T";
    QTest::newRow("Delete key on an entry") << "A(a1,a2) B"
                                            << "a1"
                                            << "Delete key" << title + u"A(a2) B"_s << "a2";
    // Deleting a section in the middle selects the section that follows it.
    QTest::newRow("Delete key on a section with entries, in the middle")
        << "A(a1) B(b1,b2,b3) C(c1)"
        << "B"
        << "Delete key" << title + u"A(a1) C(c1)"_s << "C";
    // With no section after it, the one before is selected instead.
    QTest::newRow("Löschen of the last section with entries")
        << "A(a1) B(b1,b2)"
        << "B"
        << "Löschen" << title + u"A(a1)"_s << "A";
    // Cutting the last entry of a section selects the section itself.
    QTest::newRow("Ausschneiden of an entry") << "A(a1,a2)"
                                              << "a2"
                                              << "Ausschneiden" << title + u"A(a1)"_s << "A";
    // Pasting the three-line clipboard text from change() after a1 selects the pasted section.
    QTest::newRow("Einfügen of entries and a section")
        << "A(a1,a2) B"
        << "a1"
        << "Einfügen" << title + u"A(a1,x,y,a2) Z(z) B"_s << "Z";
}

void UndoTest::undoAndRedo()
{
    QFETCH(QString, before);
    QFETCH(QString, selected);
    QFETCH(QString, kind);
    QFETCH(QString, after);
    QFETCH(QString, selectedAfter);

    Editor editor;
    setOutline(editor.session, before);
    editor.select(selected);
    // Taken after setOutline and select, so it is the state a single undo has to come back to.
    const QString original = editor.content();

    change(editor, kind);
    QCOMPARE(editor.content(), after);
    QCOMPARE(editor.selectedText(), selectedAfter);
    QVERIFY(editor.session.isModified());

    editor.trigger("undoAction");
    QCOMPARE(editor.content(), original);
    QCOMPARE(editor.selectedText(), selected);
    // The shown preview must equal a newly rendered one, so undo cannot leave a picture of the
    // changed credits behind.
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
    // The history is back where it began, which counts as unmodified even though nothing was
    // saved.
    QVERIFY(!editor.session.isModified());
    // One step, however many nodes or keystrokes it took.
    QVERIFY(!editor.control<QAction>("undoAction")->isEnabled());

    // Redo has to bring back the selection of the change as well as its content.
    editor.trigger("redoAction");
    QCOMPARE(editor.content(), after);
    QCOMPARE(editor.selectedText(), selectedAfter);
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
    QVERIFY(editor.session.isModified());
}

// A run is a stretch of typing in one title; a run that moves focus away closes a step, and typing
// in another title opens a new one.
void UndoTest::keystrokesOfOneRunAreOneStep()
{
    Editor editor;
    auto *title1 = editor.control<QLineEdit>("title1Edit");
    auto *title2 = editor.control<QLineEdit>("title2Edit");
    // A run that ends where it began leaves nothing to undo.
    title2->setFocus();
    // Typing x and removing it again returns the title to where the run began.
    QTest::keyClicks(title2, QStringLiteral("x"));
    QTest::keyClick(title2, Qt::Key_Backspace);
    QVERIFY(!editor.control<QAction>("undoAction")->isEnabled());
    QVERIFY(!editor.session.isModified());

    title1->setFocus();
    // Run one: title1 becomes the default plus "ab". Run two types "cd" into title2. Run three
    // types "e" into title1 and takes off two characters, ending at the default plus "a".
    QTest::keyClicks(title1, QStringLiteral("ab"));
    // Leaving the title ends the run.
    title2->setFocus();
    QTest::keyClicks(title2, QStringLiteral("cd"));
    title1->setFocus();
    QTest::keyClicks(title1, QStringLiteral("e"));
    QTest::keyClick(title1, Qt::Key_Backspace);
    QTest::keyClick(title1, Qt::Key_Backspace);

    // typed is what run three left; undoing it gives back "ab", undoing run two restores title2,
    // and undoing run one restores title1's default.
    const QString typed = CreditsDocument::kDefaultTitle1 + u'a';
    QCOMPARE(title1->text(), typed);
    editor.trigger("undoAction");
    QCOMPARE(title1->text(), typed + u'b');
    // Checks the document as well as the line edit, so undo reaches the model and not just the
    // widget.
    QCOMPARE(editor.document.title1(), typed + u'b');
    editor.trigger("undoAction");
    QCOMPARE(title2->text(), CreditsDocument::kDefaultTitle2);
    editor.trigger("undoAction");
    QCOMPARE(title1->text(), CreditsDocument::kDefaultTitle1);
    QVERIFY(!editor.control<QAction>("undoAction")->isEnabled());
    QVERIFY(!editor.session.isModified());
}

void UndoTest::undoBackToTheSavedStateIsUnchanged()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("a.rba"));
    Editor editor;
    editor.clickWithPrompt("addSectionButton", QStringLiteral("A"));
    editor.clickWithPrompt("addSectionButton", QStringLiteral("B"));
    // The credits have no file name yet, so saving opens a file dialog, which takes this name.
    editor.dialogs.fileNames = {fileName};
    editor.trigger("saveAction");
    QVERIFY(!editor.session.isModified());

    editor.clickWithPrompt("addSectionButton", QStringLiteral("C"));
    QVERIFY(editor.session.isModified());
    editor.trigger("undoAction");
    // Undoing the one change since saving reaches the saved content again, which counts as
    // unchanged.
    QVERIFY(!editor.session.isModified());
    // Further back the credits differ from the file again.
    editor.trigger("undoAction");
    QVERIFY(editor.session.isModified());
    // Two undos took back C and B, leaving only A.
    QCOMPARE(outline(editor.document), QStringLiteral("A"));
    editor.trigger("redoAction");
    // Redo returns to the saved state, so the credits count as unchanged once more.
    QVERIFY(!editor.session.isModified());

    // Closing asks nothing in the saved state.
    editor.mainWindow.close();
    // No question about unsaved changes was asked when the window closed.
    QCOMPARE(editor.dialogs.questions, 0);
    QVERIFY(!editor.mainWindow.isVisible());
}

void UndoTest::openingOrStartingAnewEmptiesTheHistory_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("after");

    // The "Neu" row never opens a file dialog, so the queued file name stays unused there.
    QTest::newRow("Neu") << QByteArray("newAction") << "";
    QTest::newRow("Öffnen") << QByteArray("openAction") << "Geladen";
}

void UndoTest::openingOrStartingAnewEmptiesTheHistory()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, after);

    QTemporaryDir dir;
    CreditsDocument stored;
    setOutline(stored, QStringLiteral("Geladen"));
    CreditsFile::save(stored, dir.filePath(QStringLiteral("b.rba")));
    Editor editor;
    // Two undo steps of different kinds: one in the list and one in a title.
    editor.clickWithPrompt("addSectionButton", QStringLiteral("A"));
    QTest::keyClicks(editor.control("title2Edit"), QStringLiteral("!"));
    // Both actions first ask about the unsaved changes; No goes on without saving, and its single
    // question is counted below.
    editor.dialogs.answers = {UserDialogs::Answer::No};
    editor.dialogs.fileNames = {dir.filePath(QStringLiteral("b.rba"))};

    editor.trigger(action.constData());

    QCOMPARE(editor.dialogs.questions, 1);
    QCOMPARE(outline(editor.document), after);
    // The stored file kept the default second title, so in both rows the typed "!" is gone.
    QCOMPARE(editor.document.title2(), CreditsDocument::kDefaultTitle2);
    // After opening or starting anew neither undo nor redo has anything left.
    QVERIFY(!editor.control<QAction>("undoAction")->isEnabled());
    QVERIFY(!editor.control<QAction>("redoAction")->isEnabled());
    QVERIFY(!editor.session.isModified());
}

void UndoTest::shortcuts_data()
{
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("after");

    // Each row starts from "A(a1) B" with one new section "N" undone and a1 selected.
    QTest::newRow("Strg+Z in the list")
        << QByteArray("sectionTree") << QKeySequence(u"Ctrl+Z"_s) << "A(a1)";
    QTest::newRow("Strg+Z in a title undoes the list too")
        << QByteArray("title1Edit") << QKeySequence(u"Ctrl+Z"_s) << "A(a1)";
    QTest::newRow("Strg+Umschalt+Z")
        << QByteArray("sectionTree") << QKeySequence(u"Ctrl+Shift+Z"_s) << "A(a1) B N";
    QTest::newRow("Strg+Y in a title")
        << QByteArray("title2Edit") << QKeySequence(u"Ctrl+Y"_s) << "A(a1) B N";
}

void UndoTest::shortcuts()
{
    QFETCH(QByteArray, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, after);

    Editor editor;
    // After these steps adding B is the last step to undo and adding N is waiting to be redone.
    setOutline(editor.session, QStringLiteral("A(a1)"));
    editor.clickWithPrompt("addSectionButton", QStringLiteral("B"));
    editor.clickWithPrompt("addSectionButton", QStringLiteral("N"));
    editor.trigger("undoAction");
    editor.select(QStringLiteral("a1"));
    // Ctrl+Z takes back B and leaves "A(a1)"; Ctrl+Shift+Z or Ctrl+Y redoes N and gives "A(a1) B
    // N", whichever widget has focus.
    editor.press(editor.control(focus.constData()), keys);

    QCOMPARE(outline(editor.document), after);
    // The title's own text stays as the history left it.
    QCOMPARE(editor.control<QLineEdit>("title1Edit")->text(), CreditsDocument::kDefaultTitle1);
}

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
