// Editing of sections and entries through the main window's real controls.

#include "EditorHarness.h"
#include "PictureChecks.h"
#include "editor/CreditsTreeModel.h"
#include "editor/FontSettingsWindow.h"
#include "editor/HelpWindow.h"
#include "editor/TextEntryDialog.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The check passes when each top-level node that has children is expanded in the view. Sections
// without entries are not required to be expanded.
bool sectionsWithEntriesExpanded(const Editor &editor)
{
    const auto *model = static_cast<const CreditsTreeModel *>(editor.tree.model());
    for (int row = 0; row < editor.document.topLevelCount(); ++row) {
        const CreditsNode *section = editor.document.topLevelNode(row);
        if (section->hasChildren() && !editor.tree.isExpanded(model->indexOf(section)))
            return false;
    }
    return true;
}

// Clicks node, clicks it again so that the list opens its in-place editor, and cancels the
// editor with Esc, as a user changing their mind does.
void cancelEditOpenedByClick(Editor &editor, const CreditsNode *node)
{
    // The selection is cleared first so that the first click selects the node and the second click
    // lands on an already selected row, which is what opens the editor.
    editor.select(QString());
    editor.activate();
    const QPoint centre = editor.rowCentre(node);
    QTest::mouseClick(editor.tree.viewport(), Qt::LeftButton, {}, centre);
    // Apart far enough not to be a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(editor.tree.viewport(), Qt::LeftButton, {}, centre);
    // The in-place editor does not open at once, so the test polls for it.
    QTRY_VERIFY(editor.inPlaceEditor());
    QTest::keyClick(editor.inPlaceEditor(), Qt::Key_Escape);
    QTRY_VERIFY(!editor.inPlaceEditor());
}

} // namespace

class EditingTest : public QObject {
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void deleteKeyAfter_data();
    void deleteKeyAfter();
    void deleteKey_data();
    void deleteKey();
    void keyInListTakesTheFrameUnlessOneNode_data();
    void keyInListTakesTheFrameUnlessOneNode();
    void deleteInTheEditorDeletesText();
    void inPlaceEditing_data();
    void inPlaceEditing();
    void pastedLineBreaksBecomeBlanks_data();
    void pastedLineBreaksBecomeBlanks();
    void collapseIsRefused();
    void focusAloneSelectsNothing();
    void titleKeystrokeRedraws_data();
    void titleKeystrokeRedraws();
    void helpFromEveryControl_data();
    void helpFromEveryControl();
};

void EditingTest::buttons_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    // The null and empty values of QString are told apart here: a null value means that no dialog
    // appeared, while an empty value could be a real text.
    QTest::addColumn<QString>("prompted"); // initial text of the dialog; null: no dialog
    QTest::addColumn<QString>("message");
    // A block framed before stays framed when nothing changed.
    QTest::addColumn<bool>("frameStays");

    // QString() is null, unlike the "" literals. buttons() uses isNull to tell "no dialog" and "no
    // message" apart from an empty text.
    const QString none;
    QTest::newRow("first section") << ""
                                   << "" << QByteArray("addSectionButton") << true << "Grafik"
                                   << "Grafik"
                                   << "Neuer Abschnitt" << none << false;
    // A new section is always appended at the end, whatever is selected.
    QTest::newRow("new section goes to the end while an entry is selected")
        << "A(a1,a2,a3) B"
        << "a2" << QByteArray("addSectionButton") << true << "C"
        << "A(a1,a2,a3) B C"
        << "Neuer Abschnitt" << none << false;
    // A new entry is appended at the end of the selected entry's section, not placed right after
    // the selected entry.
    QTest::newRow("new entry goes after the last entry of the selected entry's section")
        << "A(a1,a2,a3) B"
        << "a1" << QByteArray("addEntryButton") << true << "a4"
        << "A(a1,a2,a3,a4) B"
        << "Neuer Eintrag" << none << false;
    QTest::newRow("new entry in the selected section, which expands")
        << "A B"
        << "B" << QByteArray("addEntryButton") << true << "b1"
        << "A B(b1)"
        << "Neuer Eintrag" << none << false;
    // The empty text is accepted and makes an empty entry, which the outline shows as the empty
    // parentheses of "A()".
    QTest::newRow("an empty text is taken") << "A"
                                            << "A" << QByteArray("addEntryButton") << true << ""
                                            << "A()"
                                            << "Neuer Eintrag" << none << false;
    QTest::newRow("change text keeps level and place")
        << "A(a1) B"
        << "a1" << QByteArray("editTextButton") << true << "Anna"
        << "A(Anna) B"
        << "a1" << none << false;
    // A text beginning with a backslash command is stored as typed, at the same level and place.
    QTest::newRow("change text to a script prefix")
        << "A(a1)"
        << "A" << QByteArray("editTextButton") << true << "\\k A"
        << "\\k A(a1)"
        << "A" << none << false;
    // Without a selection, only a message appears and no dialog. The block framed before stays
    // framed because nothing changed.
    QTest::newRow("new entry without selection")
        << "A"
        << "" << QByteArray("addEntryButton") << true << "x"
        << "A" << none << "Abschnitt muss markiert sein!" << true;
    QTest::newRow("change text without selection")
        << ""
        << "" << QByteArray("editTextButton") << true << "x"
        << "" << none << "Abschnitt oder Eintrag muss markiert sein!" << true;
    QTest::newRow("new section cancelled") << "A"
                                           << "A" << QByteArray("addSectionButton") << false << ""
                                           << "A"
                                           << "Neuer Abschnitt" << none << true;
    QTest::newRow("new entry cancelled") << "A"
                                         << "A" << QByteArray("addEntryButton") << false << ""
                                         << "A"
                                         << "Neuer Eintrag" << none << true;
    QTest::newRow("change text cancelled") << "A(a1)"
                                           << "a1" << QByteArray("editTextButton") << false << ""
                                           << "A(a1)"
                                           << "a1" << none << true;
}

void EditingTest::buttons()
{
    QFETCH(QString, before);
    QFETCH(QString, selected);
    QFETCH(QByteArray, button);
    QFETCH(bool, confirm);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QString, prompted);
    QFETCH(QString, message);
    QFETCH(bool, frameStays);

    Editor editor;
    setOutline(editor.session, before);
    editor.select(selected);
    const CreditsNode *selectedNode = editor.tree.selectedNode();
    // A click in the preview frames a block. The frame must be gone after a change and stay when
    // nothing changed.
    QTest::mouseClick(editor.control("preview"), Qt::LeftButton, {}, QPoint(10, 10));

    // The dialog is answered with the typed text, or cancelled when no answer is given. The result
    // is the dialog's initial text, or empty when no dialog appeared.
    const std::optional<QString> shown =
        editor.clickWithPrompt(button.constData(), confirm ? std::optional(typed) : std::nullopt);

    QCOMPARE(shown.value_or(QString()), prompted);
    // This second check is needed because value_or alone would not tell a missing dialog from a
    // dialog with an empty initial text.
    QCOMPARE(shown.has_value(), !prompted.isNull());
    QCOMPARE(outline(editor.document), after);
    QCOMPARE(editor.dialogs.messages, message.isNull() ? QStringList() : QStringList{message});
    // None of these buttons moves the selection, not even when adding a node.
    QCOMPARE(editor.tree.selectedNode(), selectedNode);
    QVERIFY(sectionsWithEntriesExpanded(editor));
    const QImage shownNow = editor.shownPicture();
    // When something changed, the frame is gone and the preview must also equal a fresh rendering.
    QCOMPARE(frameLines(shownNow), (frameStays ? QList<int>{0, 399} : QList<int>{}));
    if (!frameStays)
        QCOMPARE(shownNow, editor.freshPicture());
}

void EditingTest::deleteKeyAfter_data()
{
    // Each step is one of the words handled in the loop of deleteKeyAfter, run in order before the
    // Delete key.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("start-up") << QStringList();
    QTest::newRow("a new section") << QStringList{u"add"_s};
    QTest::newRow("a cancelled dialog") << QStringList{u"add"_s, u"cancel"_s};
    QTest::newRow("an accepted in-place edit") << QStringList{u"edit"_s};
    QTest::newRow("a cancelled in-place edit") << QStringList{u"edit cancelled"_s};
    QTest::newRow("a new section, then a cancelled in-place edit")
        << QStringList{u"add"_s, u"edit cancelled"_s};
    QTest::newRow("a cancelled in-place edit opened by a second click")
        << QStringList{u"click edit cancelled"_s};
}

void EditingTest::deleteKeyAfter()
{
    // Whatever came before, Delete in the list deletes the selected node once no in-place
    // editor is open, as the menu's "Löschen  Entf" does.
    QFETCH(QStringList, steps);

    Editor editor;
    setOutline(editor.session, QStringLiteral("A(a1)"));
    editor.select(QStringLiteral("a1"));
    // An added section X survives to the end, so the expected outline is "A X" whenever "add" is
    // among the steps, and "A" otherwise.
    for (const QString &step : steps) {
        if (step == u"add")
            editor.clickWithPrompt("addSectionButton", QStringLiteral("X"));
        else if (step == u"cancel")
            editor.clickWithPrompt("addSectionButton", std::nullopt);
        else if (step == u"edit")
            editor.editInPlace(QStringLiteral("a1"), Qt::Key_Return);
        else if (step == u"edit cancelled")
            editor.editInPlace(QStringLiteral("zzz"), Qt::Key_Escape);
        else if (step == u"click edit cancelled")
            cancelEditOpenedByClick(editor, findNode(editor.document, QStringLiteral("a1")));
    }
    // The earlier steps may have moved the selection and the focus through dialogs or editors, so
    // both are set again before the key is sent.
    editor.select(QStringLiteral("a1"));
    editor.activate();
    editor.tree.setFocus();
    QTRY_VERIFY(editor.tree.hasFocus());
    QTest::keyClick(&editor.tree, Qt::Key_Delete);

    QCOMPARE(findNode(editor.document, QStringLiteral("a1")), nullptr);
    QCOMPARE(outline(editor.document), steps.contains(u"add"_s) ? u"A X"_s : u"A"_s);
}

void EditingTest::deleteKey_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selectedAfter");

    // After a deletion, the next entry is selected. Failing that, the entry's section is selected,
    // and after a deleted section the next section is selected.
    QTest::newRow("an entry; the next one is selected") << "A(a1,a2,a3) B"
                                                        << "a2"
                                                        << "A(a1,a3) B"
                                                        << "a3";
    QTest::newRow("the last entry of a section; the section is selected") << "A(a1,a2) B"
                                                                          << "a2"
                                                                          << "A(a1) B"
                                                                          << "A";
    QTest::newRow("a section with all its entries") << "A(a1,a2) B C"
                                                    << "A"
                                                    << "B C"
                                                    << "B";
    QTest::newRow("down to one node") << "A(a1)"
                                      << "a1"
                                      << "A"
                                      << "A";
    QTest::newRow("the only node") << "A"
                                   << "A"
                                   << ""
                                   << "";
    // With nothing selected, Delete changes nothing.
    QTest::newRow("nothing selected") << "A B"
                                      << ""
                                      << "A B"
                                      << "";
}

void EditingTest::deleteKey()
{
    QFETCH(QString, before);
    QFETCH(QString, selected);
    QFETCH(QString, after);
    QFETCH(QString, selectedAfter);

    Editor editor;
    setOutline(editor.session, before);
    editor.select(selected);

    QTest::keyClick(&editor.tree, Qt::Key_Delete);

    QCOMPARE(outline(editor.document), after);
    const CreditsNode *selectedNode = editor.tree.selectedNode();
    // A missing selection is compared as an empty text, matching the "" of the rows where nothing
    // stays selected.
    QCOMPARE(selectedNode ? selectedNode->text() : QString(), selectedAfter);
    // Also with one node left, when the key leaves a block frame alone, the preview is current.
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
}

void EditingTest::keyInListTakesTheFrameUnlessOneNode_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("frameStays");

    // Any key in the list removes the block frame, except when the document holds exactly one
    // node.
    QTest::newRow("no node") << "" << false;
    QTest::newRow("one node") << "A" << true;
    QTest::newRow("two nodes") << "A(a1)" << false;
}

void EditingTest::keyInListTakesTheFrameUnlessOneNode()
{
    QFETCH(QString, before);
    QFETCH(bool, frameStays);

    Editor editor;
    setOutline(editor.session, before);
    QTest::mouseClick(editor.control("preview"), Qt::LeftButton, {}, QPoint(10, 10));

    // Shift is used because it is a key that edits nothing, so only the frame can react to it.
    QTest::keyClick(&editor.tree, Qt::Key_Shift);

    QCOMPARE(frameLines(editor.shownPicture()), (frameStays ? QList<int>{0, 399} : QList<int>{}));
}

void EditingTest::deleteInTheEditorDeletesText()
{
    Editor editor;
    editor.clickWithPrompt("addSectionButton", QStringLiteral("Abc"));
    editor.select(QStringLiteral("Abc"));

    QLineEdit *editorWidget = editor.openInPlaceEditor();
    QVERIFY(editorWidget);
    // Inside the in-place editor, Delete removes a character and not the node: Home followed by
    // Delete turns "Abc" into "bc", and the document still holds one node.
    QTest::keyClick(editorWidget, Qt::Key_Home);
    QTest::keyClick(editorWidget, Qt::Key_Delete);

    QCOMPARE(editor.document.count(), 1);
    QCOMPARE(editorWidget->text(), QStringLiteral("bc"));
    QTest::keyClick(editorWidget, Qt::Key_Return);
    // Pending events are processed so that the committed text has reached the document before it
    // is checked.
    QCoreApplication::processEvents();
    QCOMPARE(outline(editor.document), QStringLiteral("bc"));
}

void EditingTest::inPlaceEditing_data()
{
    QTest::addColumn<Qt::Key>("endKey");
    QTest::addColumn<QString>("after");

    // Return commits the typed text, while Escape leaves the entry a1 unchanged.
    QTest::newRow("accepted") << Qt::Key_Return << "A(Neu)";
    QTest::newRow("cancelled") << Qt::Key_Escape << "A(a1)";
}

void EditingTest::inPlaceEditing()
{
    QFETCH(Qt::Key, endKey);
    QFETCH(QString, after);

    Editor editor;
    setOutline(editor.session, QStringLiteral("A(a1)"));
    editor.select(QStringLiteral("a1"));

    editor.editInPlace(QStringLiteral("Neu"), endKey);

    QCOMPARE(outline(editor.document), after);
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
}

void EditingTest::pastedLineBreaksBecomeBlanks_data()
{
    QTest::addColumn<bool>("inPlace"); // else the dialog of "Text ändern"
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");

    // CRLF becomes a single blank rather than two, so "Ben\r\nCleo" gives "Ben Cleo". A lone CR
    // and the paragraph separator U+2029 each become a blank too.
    QTest::newRow("in place, LF and CRLF") << true << "Anna\nBen\r\nCleo"
                                           << "Anna Ben Cleo";
    QTest::newRow("in place, CR and paragraph separator")
        << true << u"Anna\rBen\u2029Cleo"_s << "Anna Ben Cleo";
    QTest::newRow("dialog, LF and CRLF") << false << "Anna\nBen\r\nCleo"
                                         << "Anna Ben Cleo";
    // Only line breaks are replaced; the tab stays in the text.
    QTest::newRow("dialog, a tab stays") << false << "Anna\tBen\nCleo"
                                         << "Anna\tBen Cleo";
}

void EditingTest::pastedLineBreaksBecomeBlanks()
{
    // A node is one line of the picture; a multi-line paste must not make a node that a later
    // copy turns into several.
    QFETCH(bool, inPlace);
    QFETCH(QString, pasted);
    QFETCH(QString, text);

    Editor editor;
    setOutline(editor.session, QStringLiteral("A(a1)"));
    editor.select(QStringLiteral("a1"));
    QGuiApplication::clipboard()->setText(pasted);
    // The lambda selects the whole text, pastes over it and presses Return, which replaces the
    // text of a1 entirely.
    const auto pasteOver = [](QLineEdit *edit) {
        edit->selectAll();
        QTest::keySequence(edit, QKeySequence::Paste);
        QTest::keyClick(edit, Qt::Key_Return);
    };

    if (inPlace) {
        editor.activate();
        QLineEdit *edit = editor.openInPlaceEditor();
        QVERIFY(edit);
        pasteOver(edit);
        QCoreApplication::processEvents();
    } else {
        // The handler answers the dialog when it appears, and answered() confirms that a dialog
        // appeared at all.
        const WhenShown<TextEntryDialog> answer(
            [&](TextEntryDialog *dialog) { pasteOver(dialog->textEdit()); });
        QTest::mouseClick(editor.button("editTextButton"), Qt::LeftButton);
        QVERIFY(answer.answered());
    }

    // a1 sits at absolute index 1, after A at index 0. A count of 2 shows that the paste did not
    // make extra nodes.
    QCOMPARE(editor.document.nodeAt(1)->text(), text);
    QCOMPARE(editor.document.count(), 2);
}

void EditingTest::focusAloneSelectsNothing()
{
    // Qt makes the first row current when the list gets the focus; it is not highlighted, so
    // the commands must not act on it.
    Editor editor;
    setOutline(editor.session, QStringLiteral("A(a1)"));
    editor.activate();
    editor.tree.setFocus();
    QTRY_VERIFY(editor.tree.hasFocus());

    // nullopt means that no dialog was shown, so the current row that the focus alone created was
    // not taken as a selected section.
    QCOMPARE(editor.clickWithPrompt("addEntryButton", QStringLiteral("a2")), std::nullopt);
    QCOMPARE(editor.dialogs.messages, QStringList{QStringLiteral("Abschnitt muss markiert sein!")});
    QCOMPARE(outline(editor.document), QStringLiteral("A(a1)"));
}

void EditingTest::collapseIsRefused()
{
    Editor editor;
    setOutline(editor.session, QStringLiteral("A(a1) B(b1)"));
    editor.select(QStringLiteral("A"));
    const auto *model = static_cast<const CreditsTreeModel *>(editor.tree.model());
    const QModelIndex section = model->indexOf(findNode(editor.document, QStringLiteral("A")));

    // Left, Minus, a double click on the section and a direct collapse call each leave every
    // section with entries expanded.
    QTest::keyClick(&editor.tree, Qt::Key_Left);
    QVERIFY(sectionsWithEntriesExpanded(editor));
    QTest::keyClick(&editor.tree, Qt::Key_Minus);
    QVERIFY(sectionsWithEntriesExpanded(editor));
    QTest::mouseDClick(editor.tree.viewport(), Qt::LeftButton, {},
                       editor.tree.visualRect(section).center());
    QVERIFY(sectionsWithEntriesExpanded(editor));
    editor.tree.collapse(section);
    QVERIFY(sectionsWithEntriesExpanded(editor));
}

void EditingTest::titleKeystrokeRedraws_data()
{
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<QString>("after");

    QTest::newRow("title1Edit") << QByteArray("title1Edit") << "Sternensaga - Noch ne Kopiex";
    QTest::newRow("title2Edit") << QByteArray("title2Edit") << "Creditsx";
}

void EditingTest::titleKeystrokeRedraws()
{
    QFETCH(QByteArray, edit);
    QFETCH(QString, after);

    Editor editor;
    auto *title = editor.control<QLineEdit>(edit.constData());
    title->setFocus();
    QTest::keyClick(title, Qt::Key_End);
    // End followed by X appends an "x" to the title the editor starts with, so the expected text
    // is that title plus "x".
    QTest::keyClick(title, Qt::Key_X);

    // The reference is read again after the title is cleared, so the second comparison sees the
    // document's current title.
    const QString &documentTitle =
        edit == "title1Edit" ? editor.document.title1() : editor.document.title2();
    QCOMPARE(documentTitle, after);
    QCOMPARE(editor.shownPicture(), editor.freshPicture());

    title->selectAll();
    // Clearing the whole title must also redraw the preview.
    QTest::keyClick(title, Qt::Key_Backspace);
    QCOMPARE(documentTitle, QString());
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
}

void EditingTest::helpFromEveryControl_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<bool>("click"); // else F1 in the control
    // The shift state is not looked at; F1 without it is also the menu's shortcut, which
    // must not open the help a second time.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    for (const char *name :
         {"title1Edit", "title2Edit", "sectionTree", "addSectionButton", "addEntryButton",
          "editTextButton", "helpButton", "saveButton", "loadButton"}) {
        // The row named after the control alone sends Shift+F1; the row added next sends F1 alone.
        QTest::newRow(name) << QByteArray(name) << false
                            << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::addRow("%s, F1 alone", name)
            << QByteArray(name) << false << Qt::KeyboardModifiers(Qt::NoModifier);
    }
    // A single extra row clicks the help button instead of pressing F1.
    QTest::newRow("Hilfe button") << QByteArray("helpButton") << true
                                  << Qt::KeyboardModifiers(Qt::NoModifier);
}

void EditingTest::helpFromEveryControl()
{
    QFETCH(QByteArray, control);
    QFETCH(bool, click);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    Editor editor;
    int helpShown = 0;
    // The handler counts each help window and closes it, so that a second window would be counted
    // rather than left open.
    const WhenShown<HelpWindow> close([&](HelpWindow *help) {
        ++helpShown;
        help->close();
    });
    QWidget *widget = editor.control(control.constData());
    widget->setFocus();
    if (click)
        QTest::mouseClick(widget, Qt::LeftButton);
    else
        QTest::keyClick(widget, Qt::Key_F1, modifiers);

    // Exactly one help window must appear, whether the key was handled by the control or by the
    // menu's shortcut.
    QCOMPARE(helpShown, 1);
}

QTEST_MAIN(EditingTest)
#include "EditingTest.moc"
