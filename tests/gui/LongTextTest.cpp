// Texts longer than Qt's default limit of a line edit (32767 characters) pass through every
// edit box of the main window whole and are saved unchanged.

#include "EditorHarness.h"
#include "document/CreditsFile.h"
#include "editor/TextEntryDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Well past 32767; longText appends " Ende", five more characters, so each text is 100005
// characters long.
constexpr qsizetype kLongLength = 100'000;

QString longText(char letter)
{
    return QString(kLongLength, QLatin1Char(letter)) + QStringLiteral(" Ende");
}

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    // Gives an empty array when the file cannot be opened, so a missing save fails the final
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Appends an exclamation mark to the edit box's whole text.
void appendMark(QLineEdit *edit)
{
    // End puts the cursor after the whole text first, so the mark lands at the end wherever the
    // cursor was.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("!"));
}

} // namespace

class LongTextTest : public QObject {
    Q_OBJECT

private slots:
    void keptWholeThroughEveryEditBox_data();
    void keptWholeThroughEveryEditBox();
};

void LongTextTest::keptWholeThroughEveryEditBox_data()
{
    QTest::addColumn<QString>("editBox");

    QTest::newRow("text entry dialog") << "dialog";
    QTest::newRow("in-place editor") << "in place";
    QTest::newRow("first title") << "title1Edit";
    QTest::newRow("second title") << "title2Edit";
}

void LongTextTest::keptWholeThroughEveryEditBox()
{
    QFETCH(QString, editBox);

    QTemporaryDir dir;
    // stored is both the file the editor opens and, with the same "!" applied to it, the expected
    // content of the editor's save.
    CreditsDocument stored;
    stored.setTitle1(longText('t'));
    stored.setTitle2(longText('u'));
    CreditsNode *section = stored.addSection(longText('s'));
    stored.addChild(section, QStringLiteral("Anna"));
    const QString loaded = dir.filePath(QStringLiteral("lang.rba"));
    CreditsFile::save(stored, loaded);

    Editor editor;
    editor.mainWindow.openFile(loaded);
    // Node 0 is the section with the long text, which the dialog and the in-place editor edit.
    editor.select(editor.document.nodeAt(0));
    QString shown;
    if (editBox == u"dialog") {
        const WhenShown<TextEntryDialog> answer([&](TextEntryDialog *prompt) {
            shown = prompt->textEdit()->text();
            appendMark(prompt->textEdit());
            QTest::keyClick(prompt->textEdit(), Qt::Key_Return);
        });
        QTest::mouseClick(editor.button("editTextButton"), Qt::LeftButton);
        // section belongs to stored, not to the editor's document, so this mirrors the typed mark
        // in the expected content.
        section->setText(section->text() + u'!');
    } else if (editBox == u"in place") {
        QLineEdit *inPlace = editor.openInPlaceEditor();
        QVERIFY(inPlace);
        shown = inPlace->text();
        appendMark(inPlace);
        QTest::keyClick(inPlace, Qt::Key_Return);
        // Lets the events that follow the Return key run before the save.
        QCoreApplication::processEvents();
        section->setText(section->text() + u'!');
    } else {
        auto *title = editor.control<QLineEdit>(qPrintable(editBox));
        shown = title->text();
        appendMark(title);
        if (editBox == u"title1Edit")
            stored.setTitle1(stored.title1() + u'!');
        else
            stored.setTitle2(stored.title2() + u'!');
    }
    // 100000 letters plus " Ende" is 100005, so a box that cut the text at its default limit fails
    // here.
    QCOMPARE(shown.size(), kLongLength + 5);

    const QString saved = dir.filePath(QStringLiteral("gesichert.rba"));
    editor.dialogs.fileNames = {saved};
    QTest::mouseClick(editor.button("saveButton"), Qt::LeftButton);

    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(fileBytes(saved), CreditsFile::toBytes(stored));
}

QTEST_MAIN(LongTextTest)
#include "LongTextTest.moc"
