// Copy, cut and paste of sections and entries as indented plain text.

#include "EditorHarness.h"
#include "PictureChecks.h"

#include <QClipboard>
#include <QTest>

using namespace Qt::StringLiterals;

// Each slot with a _data partner runs once per row that the partner adds, and every run builds its
// own Editor, so rows share nothing but the system clipboard, which each test sets or fills
// itself.
class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void paste_data();
    void paste();
    void copyThenPaste_data();
    void copyThenPaste();
    void levelAndTextKept_data();
    void levelAndTextKept();
    void nothingSelected_data();
    void nothingSelected();
};

namespace {

// Every node in display order as level and exact text: "0:A|1:  a1".
QString levelsAndTexts(const CreditsDocument &document)
{
    QStringList nodes;
    for (int index = 0; index < document.count(); ++index) {
        const CreditsNode *node = document.nodeAt(index);
        // Level and text are written as they stand, without trimming, so a lost leading or
        // trailing blank, or a section turned into an entry, changes the string; "1:  Anna " keeps
        // both blanks of the entry.
        nodes << u"%1:%2"_s.arg(node->level()).arg(node->text());
    }
    return nodes.join(u'|');
}

} // namespace

// Rows give the outline before, the label of the node to select (empty: none), the clipboard text,
// the outline after and the label selected afterwards; in the outline a section is followed by its
// entries in parentheses, and sections are separated by spaces.
void ClipboardTest::paste_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selectedAfter");

    // A line starting with a tab becomes an entry of the section above it, any other line a
    // section; afterwards the node of the last unindented line is selected, here Musik.
    QTest::newRow("indented, into an empty list")
        << ""
        << ""
        << "Grafik\n\tAnna als Zeichnerin\n\tBen\nMusik\n\tCleo"
        << "Grafik(Anna als Zeichnerin,Ben) Musik(Cleo)"
        << "Musik";
    // Pasted sections never split a section: with a section or one of its entries selected, they
    // go after that whole section, as the next row shows with a1 selected.
    QTest::newRow("indented, after the selected section") << "A(a1) B"
                                                          << "A"
                                                          << "Grafik\n\tAnna"
                                                          << "A(a1) Grafik(Anna) B"
                                                          << "Grafik";
    QTest::newRow("indented, after the section of the selected entry") << "A(a1,a2) B"
                                                                       << "a1"
                                                                       << "Grafik\n\tAnna"
                                                                       << "A(a1,a2) Grafik(Anna) B"
                                                                       << "Grafik";
    // Text without any indented line is taken as entries: they go right after the selected entry,
    // at the end of the selected section, or, with nothing selected, become sections at the end.
    QTest::newRow("flat, after the selected entry") << "A(a1,a2) B"
                                                    << "a1"
                                                    << "x\ny"
                                                    << "A(a1,x,y,a2) B"
                                                    << "y";
    QTest::newRow("flat, at the end of the selected section") << "A(a1) B"
                                                              << "A"
                                                              << "x\ny"
                                                              << "A(a1,x,y) B"
                                                              << "y";
    QTest::newRow("flat, into a section without entries") << "A B"
                                                          << "B"
                                                          << "x"
                                                          << "A B(x)"
                                                          << "x";
    QTest::newRow("flat, nothing selected: sections at the end") << "A(a1)"
                                                                 << ""
                                                                 << "x\ny"
                                                                 << "A(a1) x y"
                                                                 << "y";
    // Tab lines before the first unindented line become entries after the selected entry, while
    // the section Z still goes after the whole of A, before B.
    QTest::newRow("mixed: leading entries after the entry, the section after its section")
        << "A(a1,a2) B"
        << "a1"
        << "\tx\n\ty\nZ\n\tz"
        << "A(a1,x,y,a2) Z(z) B"
        << "Z";
    // With nothing selected there is no section to hold the leading tab line, so x becomes a
    // section just like Z.
    QTest::newRow("mixed, nothing selected: leading entries become sections") << "A"
                                                                              << ""
                                                                              << "\tx\nZ\n\tz"
                                                                              << "A x Z(z)"
                                                                              << "Z";
    // Lines that are empty or hold only blanks, like the "  " line here, add no node.
    QTest::newRow("empty lines are skipped") << ""
                                             << ""
                                             << "\n\nGrafik\n\n\tAnna\n  \n\tBen\n\n"
                                             << "Grafik(Anna,Ben)"
                                             << "Grafik";
    // The \r of each Windows line break is not kept in a text, and the empty line it leaves is
    // skipped as well.
    QTest::newRow("Windows line breaks") << "A"
                                         << "A"
                                         << "x\r\ny\r\n\r\n"
                                         << "A(x,y)"
                                         << "y";
    // Text the credits file cannot store, down to the control character \x01, is still pasted as
    // it is; \x01 becomes the last entry and the selection.
    QTest::newRow("characters the credits file cannot hold are pasted") << "A"
                                                                        << "A"
                                                                        << "Zoë ♥\n\x01"
                                                                        << "A(Zoë ♥,\x01)"
                                                                        << "\x01";
}

void ClipboardTest::paste()
{
    QFETCH(QString, before);
    QFETCH(QString, selected);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QString, selectedAfter);

    Editor editor;
    setOutline(editor.session, before);
    editor.select(selected);
    QGuiApplication::clipboard()->setText(text);

    editor.trigger("pasteAction");

    QCOMPARE(outline(editor.document), after);
    QCOMPARE(editor.selectedText(), selectedAfter);
    // The preview must match a fresh rendering of the document, so the paste has to redraw it.
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
    // The whole paste is one step.
    editor.trigger("undoAction");
    // A single undo brings back the outline from before the paste, so all inserted nodes form one
    // undo step.
    QCOMPARE(outline(editor.document), before);
    // Undo restores the earlier selection as well, or no selection when the row had none.
    QCOMPARE(editor.selectedText(), selected);
    // After the undo the session reports no unsaved change.
    QVERIFY(!editor.session.isModified());
}

// Each row selects a node in "\k Grafik(Anna als Zeichnerin,Ben) Musik(Cleo)", presses the
// shortcut in the tree, checks the clipboard text, then selects another node and presses Ctrl+V.
void ClipboardTest::copyThenPaste_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("pastedInto");
    QTest::addColumn<QString>("after");

    // A copied section is written as its own line followed by one tab-indented line per entry,
    // each line ending in a newline; pasted with Musik selected, the copy lands after Musik's
    // section.
    QTest::newRow("a section with its entries")
        << "\\k Grafik" << QByteArray("Ctrl+C") << "\\k Grafik\n\tAnna als Zeichnerin\n\tBen\n"
        << "Musik"
        << "\\k Grafik(Anna als Zeichnerin,Ben) Musik(Cleo) \\k Grafik(Anna als Zeichnerin,Ben)";
    QTest::newRow("an entry into another section")
        << "Anna als Zeichnerin" << QByteArray("Ctrl+C") << "Anna als Zeichnerin\n"
        << "Cleo"
        << "\\k Grafik(Anna als Zeichnerin,Ben) Musik(Cleo,Anna als Zeichnerin)";
    // Cut removes the original, so the same paste moves Grafik behind Musik instead of doubling
    // it.
    QTest::newRow("a section cut and pasted after another")
        << "\\k Grafik" << QByteArray("Ctrl+X") << "\\k Grafik\n\tAnna als Zeichnerin\n\tBen\n"
        << "Musik"
        << "Musik(Cleo) \\k Grafik(Anna als Zeichnerin,Ben)";
    QTest::newRow("an entry cut and pasted after another")
        << "Ben" << QByteArray("Ctrl+X") << "Ben\n"
        << "Cleo"
        << "\\k Grafik(Anna als Zeichnerin) Musik(Cleo,Ben)";
}

void ClipboardTest::copyThenPaste()
{
    QFETCH(QString, copied);
    QFETCH(QByteArray, keys);
    QFETCH(QString, clipboard);
    QFETCH(QString, pastedInto);
    QFETCH(QString, after);

    Editor editor;
    addCredits(editor.session, {{u"\\k Grafik"_s, {u"Anna als Zeichnerin"_s, u"Ben"_s}},
                                {u"Musik"_s, {u"Cleo"_s}}});
    editor.select(copied);

    // The keys are stored as Latin-1 bytes and turned into a shortcut, so the tree gets the real
    // key combination instead of the action being triggered directly.
    editor.press(&editor.tree, QKeySequence(QString::fromLatin1(keys)));
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    editor.select(pastedInto);
    editor.press(&editor.tree, QKeySequence(u"Ctrl+V"_s));

    QCOMPARE(outline(editor.document), after);
}

// Rows work on the section Solo without entries, the section "  Leerzeichen vorne" with the entry
// "  Anna ", and Musik(Cleo); after is in the form levelsAndTexts writes.
void ClipboardTest::levelAndTextKept_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("pastedInto"); // empty: nothing selected
    QTest::addColumn<QString>("after");

    // Read back as text, the lone line Solo would be flat and become an entry at the end of Musik;
    // here it stays a section at level 0 after Musik's section.
    QTest::newRow("a section without entries cut, pasted with a section selected")
        << "Solo" << QByteArray("Ctrl+X") << "Musik"
        << "0:  Leerzeichen vorne|1:  Anna |0:Musik|1:Cleo|0:Solo";
    // The leading blanks of the section and the blanks around its entry all survive; the copy goes
    // after Musik, the section that holds the selected Cleo.
    QTest::newRow("a section with leading blanks copied, pasted with an entry selected")
        << "  Leerzeichen vorne" << QByteArray("Ctrl+C") << "Cleo"
        << "0:Solo|0:  Leerzeichen vorne|1:  Anna |0:Musik|1:Cleo|0:  Leerzeichen vorne|1:  Anna ";
    // The copied entry goes into the selected section Solo with both of its blanks.
    QTest::newRow("an entry with blanks around it copied, pasted into a section")
        << "  Anna " << QByteArray("Ctrl+C") << "Solo"
        << "0:Solo|1:  Anna |0:  Leerzeichen vorne|1:  Anna |0:Musik|1:Cleo";
    // With nothing selected there is no section for the entry, so it comes back as a section at
    // level 0.
    QTest::newRow("an entry cut, pasted with nothing selected: it needs a section")
        << "Cleo" << QByteArray("Ctrl+X") << ""
        << "0:Solo|0:  Leerzeichen vorne|1:  Anna |0:Musik|0:Cleo";
}

void ClipboardTest::levelAndTextKept()
{
    // Inside the program a node comes back as it went: a section stays a section and no
    // blank of a text is lost. Other programs get the indented text.
    QFETCH(QString, copied);
    QFETCH(QByteArray, keys);
    QFETCH(QString, pastedInto);
    QFETCH(QString, after);

    Editor editor;
    addCredits(
        editor.session,
        {{u"Solo"_s, {}}, {u"  Leerzeichen vorne"_s, {u"  Anna "_s}}, {u"Musik"_s, {u"Cleo"_s}}});
    editor.select(copied);
    // Taken before the key press, because a cut removes the selected node; the clipboard must then
    // hold exactly this text.
    const QString plainText = CreditsPlainText::fromNode(*editor.session.selectedNode());

    editor.press(&editor.tree, QKeySequence(QString::fromLatin1(keys)));
    QCOMPARE(QGuiApplication::clipboard()->text(), plainText);
    editor.select(pastedInto);
    editor.trigger("pasteAction");

    QCOMPARE(levelsAndTexts(editor.document), after);
}

// Each row triggers one action on "A(a1)" with nothing selected and expects exactly one message,
// the outline unchanged and the clipboard as set.
void ClipboardTest::nothingSelected_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");

    const QString select = u"Abschnitt oder Eintrag muss markiert sein!"_s;
    // Copy, cut and remove all refuse with the same message when no node is selected, and copy
    // must not overwrite "alt".
    QTest::newRow("Kopieren without a selection") << QByteArray("copyAction") << "alt" << select;
    QTest::newRow("Ausschneiden without a selection") << QByteArray("cutAction") << "alt" << select;
    QTest::newRow("Löschen without a selection") << QByteArray("removeAction") << "alt" << select;
    // A clipboard of blanks, tabs and line breaks counts as no text, even though flat text with
    // nothing selected would otherwise be added as sections.
    QTest::newRow("Einfügen of blank lines only") << QByteArray("pasteAction") << " \n\t\n"
                                                  << u"Die Zwischenablage enthält keinen Text!"_s;
}

void ClipboardTest::nothingSelected()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, clipboard);
    QFETCH(QString, message);

    Editor editor;
    setOutline(editor.session, QStringLiteral("A(a1)"));
    QGuiApplication::clipboard()->setText(clipboard);

    // The action is found by its object name, passed as a C string.
    editor.trigger(action.constData());

    QCOMPARE(editor.dialogs.messages, QStringList{message});
    QCOMPARE(outline(editor.document), QStringLiteral("A(a1)"));
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // The undo action stays disabled, so the refused action recorded no undo step.
    QVERIFY(!editor.control<QAction>("undoAction")->isEnabled());
}

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
