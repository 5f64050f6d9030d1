// Credits beyond Windows-1252 and the document settings in the editor: the question before an
// ".rba" becomes an ".rbu", opening both kinds, and the "Abspann-Einstellungen" dialog.

#include "EditorHarness.h"
#include "ScriptSamples.h"
#include "document/CreditsFile.h"
#include "document/UnicodeCreditsFile.h"
#include "editor/CreditsSettingsDialog.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Types text as a keyboard of its script would, one character at a time: QTest's own typing
// knows only ASCII keys.
void typeText(QWidget *widget, const QString &text)
{
    // Steps through UTF-16 code units; a character outside the BMP is a surrogate pair and is sent
    // as one key event, so the widget never gets half a character.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        // Skips the low surrogate already sent with its high one.
        i += length - 1;
    }
}

// Types text over the selected node's text in the list's in-place editor and confirms it.
void editInPlace(Editor &editor, const QString &text)
{
    QLineEdit *edit = editor.openInPlaceEditor();
    QVERIFY(edit);
    // Selecting everything first makes the typed text replace the node's text instead of being
    // inserted into it.
    edit->selectAll();
    typeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // Lets the editor handle the committed edit before the caller checks the document.
    QCoreApplication::processEvents();
}

// Types the settings into the dialog the action opens and closes it with button.
void editSettings(Editor &editor, const QString &splitWord, const QString &footer,
                  const char *button)
{
    // The handler is set up before the action is triggered, and answered() confirms afterwards
    // that the dialog appeared and was handled.
    const WhenShown<CreditsSettingsDialog> answer([&](CreditsSettingsDialog *dialog) {
        auto *splitWordEdit = dialog->findChild<QLineEdit *>(QStringLiteral("splitWordEdit"));
        auto *footerEdit = dialog->findChild<QLineEdit *>(QStringLiteral("footerEdit"));
        // Both fields are emptied before typing, one by selecting everything and one by clearing
        // it, so only the given text is left in them.
        splitWordEdit->selectAll();
        typeText(splitWordEdit, splitWord);
        footerEdit->clear();
        typeText(footerEdit, footer);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1StringView(button)),
                          Qt::LeftButton);
    });
    editor.trigger("creditsSettingsAction");
    QVERIFY(answer.answered());
    // The caller then sees the document and the preview as they stand after the dialog closed.
    editor.settle();
}

} // namespace

class UnicodeCreditsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void namesInEveryScriptShowInThePreview();
    void namesInEveryScriptGoThroughTheClipboard();
    void savingUnicodeIntoAnsiAsksFirst_data();
    void savingUnicodeIntoAnsiAsksFirst();
    void declinedQuestionSavesNothing();
    void opensBothKinds();
    void settingsDialogIsOneStepAndThePreviewFollows();
    void cancelledSettingsDialogChangesNothing();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void UnicodeCreditsTest::namesInEveryScriptShowInThePreview()
{
    // One entry per script, typed in the list; each row of the preview below the section
    // holds its name's ink, right-aligned as entries are.
    Editor editor;
    // Builds one entry per sample, e.g. "Team(e0,e1,e2)" for three samples, by swapping the
    // trailing comma for a closing bracket.
    QString outlineText = QStringLiteral("Team(");
    for (std::size_t i = 0; i < scriptSamples().size(); ++i)
        outlineText += QStringLiteral("e%1,").arg(i);
    outlineText.back() = u')';
    setOutline(editor.session, outlineText);
    for (std::size_t i = 0; i < scriptSamples().size(); ++i) {
        editor.select(QStringLiteral("e%1").arg(i));
        editInPlace(editor, scriptSamples().at(i).name);
        // Node 0 is the Team section, so sample i sits at node i + 1.
        QCOMPARE(editor.document.nodeAt(int(i) + 1)->text(), scriptSamples().at(i).name);
    }

    const QImage shown = editor.shownPicture();
    QCOMPARE(shown, editor.freshPicture());
    // Assumed layout of the preview: the first entry row starts at y 180, each next one 30 pixels
    // lower, with the right-aligned names inside the 150 pixels from x 150.
    constexpr int firstEntryTop = 180;
    constexpr int entryAdvance = 30;
    for (std::size_t i = 0; i < scriptSamples().size(); ++i) {
        const QImage row =
            shown.copy(150, firstEntryTop + int(i) * entryAdvance, 150, entryAdvance);
        bool ink = false;
        for (int y = 0; y < row.height() && !ink; ++y) {
            for (int x = 0; x < row.width() && !ink; ++x)
                ink = row.pixel(x, y) != qRgb(0, 0, 0);
        }
        // A failure names the script whose row stayed empty.
        QVERIFY2(ink, scriptSamples().at(i).script);
    }
}

void UnicodeCreditsTest::namesInEveryScriptGoThroughTheClipboard()
{
    // A section line followed by one tab-indented line per sample, the same text the copy below
    // has to produce.
    QString text = QStringLiteral("Команда\n");
    for (const ScriptSample &sample : scriptSamples())
        text += u'\t' + sample.name + u'\n';
    Editor editor;
    QGuiApplication::clipboard()->setText(text);
    editor.trigger("pasteAction");
    // One section plus one entry per sample.
    QCOMPARE(editor.document.count(), int(scriptSamples().size()) + 1);
    for (std::size_t i = 0; i < scriptSamples().size(); ++i)
        QCOMPARE(editor.document.nodeAt(int(i) + 1)->text(), scriptSamples().at(i).name);

    // Emptied first, so the comparison below can only pass through what copyAction puts on the
    // clipboard.
    QGuiApplication::clipboard()->clear();
    editor.select(QStringLiteral("Команда"));
    editor.trigger("copyAction");
    // Copying the section gives back exactly the pasted text, so no character is lost either way.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void UnicodeCreditsTest::savingUnicodeIntoAnsiAsksFirst_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("splitWord");
    QTest::addColumn<QString>("named");
    // Each script row keeps the default split word and expects its name's first character to be
    // named in the question.
    for (const ScriptSample &sample : scriptSamples()) {
        QTest::newRow(sample.script)
            << sample.name << CreditsSettings::kDefaultSplitWord << sample.name.left(1);
    }
    // An ASCII entry with a non-default split word: only the settings need the Unicode file, so
    // the question names the settings dialog.
    QTest::newRow("settings only") << "Anna as Art"
                                   << "as"
                                   << "Abspann-Einstellungen";
}

void UnicodeCreditsTest::savingUnicodeIntoAnsiAsksFirst()
{
    QFETCH(QString, entry);
    QFETCH(QString, splitWord);
    QFETCH(QString, named);

    Editor editor;
    setOutline(editor.session, QStringLiteral("Team(a1)"));
    editor.select(QStringLiteral("a1"));
    editInPlace(editor, entry);
    // Only rows with a non-default split word open the settings dialog.
    if (splitWord != CreditsSettings::kDefaultSplitWord)
        editSettings(editor, splitWord, CreditsSettings::kDefaultFooter, "okButton");
    editor.dialogs.fileNames = {path(QStringLiteral("team.rba"))};
    // Saying yes to the question lets the save go ahead into the ".rbu".
    editor.dialogs.confirmAnswers = {true};

    QTest::mouseClick(editor.button("saveButton"), Qt::LeftButton);

    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(editor.dialogs.confirmations.size(), 1);
    const QString question = editor.dialogs.confirmations.constFirst();
    QVERIFY2(question.contains(named), qPrintable(question));
    // The question names the ".rbu" path the save will write to instead.
    QVERIFY2(question.contains(path(QStringLiteral("team.rbu"))), qPrintable(question));
    // The chosen ".rba" is never written, not even in part.
    QVERIFY(!QFile::exists(path(QStringLiteral("team.rba"))));
    QCOMPARE(editor.session.fileName(), path(QStringLiteral("team.rbu")));
    QVERIFY(!editor.session.isModified());
    CreditsDocument saved;
    CreditsFile::load(path(QStringLiteral("team.rbu")), saved);
    QCOMPARE(saved.nodeAt(1)->text(), entry);
    // The split word is stored in the ".rbu" together with the text.
    QCOMPARE(saved.settings().splitWord, splitWord);

    // The file is an ".rbu" now: the next save asks nothing.
    editInPlace(editor, entry + QStringLiteral("!"));
    editor.trigger("saveAction");
    QCOMPARE(editor.dialogs.confirmations.size(), 1);
    CreditsFile::load(path(QStringLiteral("team.rbu")), saved);
    QCOMPARE(saved.nodeAt(1)->text(), entry + QStringLiteral("!"));
}

void UnicodeCreditsTest::declinedQuestionSavesNothing()
{
    Editor editor;
    setOutline(editor.session, QStringLiteral("Team(a1)"));
    editor.select(QStringLiteral("a1"));
    editInPlace(editor, QStringLiteral("Юрий"));
    editor.dialogs.fileNames = {path(QStringLiteral("team.rba"))};
    // Saying no to the question must stop the whole save.
    editor.dialogs.confirmAnswers = {false};

    editor.trigger("saveAsAction");

    QCOMPARE(editor.dialogs.confirmations.size(), 1);
    QVERIFY(!QFile::exists(path(QStringLiteral("team.rba"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("team.rbu"))));
    QVERIFY(editor.session.isModified());
    // The session stays without a file name, so the next save asks for one again.
    QCOMPARE(editor.session.fileName(), QString());
}

void UnicodeCreditsTest::opensBothKinds()
{
    CreditsDocument stored;
    stored.setTitle1(QStringLiteral("山田"));
    // Settings are given as split word and then footer; this footer is left empty.
    stored.setSettings({QStringLiteral("as"), QString()});
    CreditsNode *section = stored.addSection(QStringLiteral("Команда"));
    stored.addChild(section, QStringLiteral("김민준 as ليلى"));
    CreditsFile::save(stored, path(QStringLiteral("team.rbu")));

    Editor editor;
    editor.dialogs.fileNames = {path(QStringLiteral("team.rbu"))};
    QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);
    editor.settle();

    QCOMPARE(editor.dialogs.errors, QStringList());
    // The open dialog's filter has to offer ".rbu" files too.
    QVERIFY(editor.dialogs.fileDialogs.constFirst().filter.contains(QStringLiteral("*.rbu")));
    QCOMPARE(editor.control<QLineEdit>("title1Edit")->text(), QStringLiteral("山田"));
    QCOMPARE(editor.document.nodeAt(1)->text(), QStringLiteral("김민준 as ليلى"));
    QCOMPARE(editor.document.settings(), stored.settings());
    QCOMPARE(editor.shownPicture(), editor.freshPicture());

    // An ".rba" brings the default settings back.
    CreditsDocument plain;
    plain.addSection(QStringLiteral("Grafik"));
    CreditsFile::save(plain, path(QStringLiteral("plain.rba")));
    editor.dialogs.fileNames = {path(QStringLiteral("plain.rba"))};
    QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);
    // Settings read from the ".rbu" must not stay behind after loading an ".rba".
    QVERIFY(editor.document.settings().isDefault());
}

void UnicodeCreditsTest::settingsDialogIsOneStepAndThePreviewFollows()
{
    Editor editor;
    setOutline(editor.session, QStringLiteral("Team(Anna_as_Art)"));
    editor.select(QStringLiteral("Anna_as_Art"));
    // Renames the entry so it contains the split word "as" that the settings below use.
    editor.editInPlace(QStringLiteral("Anna as Art"), Qt::Key_Return);
    editor.settle();
    const QImage before = editor.shownPicture();

    editSettings(editor, QStringLiteral("as"), QStringLiteral("Made with Abspannwerk"), "okButton");

    QCOMPARE(editor.document.settings(),
             (CreditsSettings{QStringLiteral("as"), QStringLiteral("Made with Abspannwerk")}));
    const QImage after = editor.shownPicture();
    QCOMPARE(after, editor.freshPicture());
    // The new split word and footer have to change the picture.
    QVERIFY(after != before);
    // The settings change is one undo step, under this text.
    QCOMPARE(editor.session.history().undoText(), QStringLiteral("Abspann-Einstellungen ändern"));

    editor.trigger("undoAction");
    editor.settle();
    QVERIFY(editor.document.settings().isDefault());
    // After undo the preview has to match the picture taken before the settings changed.
    QCOMPARE(editor.shownPicture(), before);

    // "Standard" fills in the defaults, and a split word keeps no blanks around it.
    editor.trigger("redoAction");
    // Clicks "Standard" and accepts the dialog without typing anything.
    const WhenShown<CreditsSettingsDialog> restore([](CreditsSettingsDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("defaultsButton")),
                          Qt::LeftButton);
        dialog->accept();
    });
    editor.trigger("creditsSettingsAction");
    QVERIFY(editor.document.settings().isDefault());
    // " as " is stored as "as": the blanks around the split word are dropped.
    editSettings(editor, QStringLiteral(" as "), QString(), "okButton");
    QCOMPARE(editor.document.settings(), (CreditsSettings{QStringLiteral("as"), QString()}));
}

void UnicodeCreditsTest::cancelledSettingsDialogChangesNothing()
{
    Editor editor;
    // Typed values in a cancelled dialog must not reach the document or mark it as changed.
    editSettings(editor, QStringLiteral("as"), QString(), "cancelButton");
    QVERIFY(editor.document.settings().isDefault());
    QVERIFY(!editor.session.isModified());
}

QTEST_MAIN(UnicodeCreditsTest)
#include "UnicodeCreditsTest.moc"
