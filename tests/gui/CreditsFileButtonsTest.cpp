// "Sichern" and "Laden" in the main window, with the dialogs answered by the test.

#include "EditorHarness.h"
#include "PictureChecks.h"
#include "document/CreditsFile.h"
#include "editor/CreditsTreeModel.h"
#include "editor/FontSettingsWindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using Answer = UserDialogs::Answer;
// Registers Answer with Qt's meta-type system, so that it can be a column type in the data
// functions below.
Q_DECLARE_METATYPE(Answer)

namespace {

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    // Returns an empty array when the file cannot be opened, so a file missing in save() shows up
    // as a content mismatch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The size travels with the bytes; a failing QVERIFY or QCOMPARE here returns from this helper
// only, while the calling test records the failure.
void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void typeInto(Editor &editor, const char *name, const QString &text)
{
    auto *edit = editor.control<QLineEdit>(name);
    // Sends one key event per character to the named edit, as a user's typing would; the edit is
    // not cleared first.
    QTest::keyClicks(edit, text);
}

} // namespace

// The Editor's dialogs are scripted: queued answers and file names are taken in order by the
// questions and file dialogs the window opens, and the dialogs object records the file dialogs,
// errors, messages and number of questions for the checks.
class CreditsFileButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void save_data();
    void save();
    void load();
    void loadWithoutNodes();
    void loadCancelled();
    void loadOverListWithScriptErrors();
    void openFileGivenAtStart();
    void loadFailure_data();
    void loadFailure();
    void unsavedChangesBeforeLoading_data();
    void unsavedChangesBeforeLoading();
    void unsavedChangesBeforeClosing_data();
    void unsavedChangesBeforeClosing();
    void noQuestionWithoutChanges();

private:
    // The temporary folder every file of a run is placed in; path() builds names inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void CreditsFileButtonsTest::init()
{
    // Qt Test calls init before each test function and each data row, so every run gets an empty
    // folder, and QTemporaryDir removes the previous one when it is replaced.
    m_dir = std::make_unique<QTemporaryDir>();
}

void CreditsFileButtonsTest::save_data()
{
    // chosen is the name given to the save dialog, relative to the temporary folder; written is
    // where the file must appear.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");

    QTest::newRow("typed with the default extension") << "liste.rba"
                                                      << "liste.rba";
    // Another extension is replaced, so liste.txt is written as liste.rba.
    QTest::newRow("typed with another extension") << "liste.txt"
                                                  << "liste.rba";
    // The dot in v1.0 belongs to the folder, so the name still counts as having no extension and
    // gets .rba appended.
    QTest::newRow("a dot in a folder name only") << "v1.0/liste"
                                                 << "v1.0/liste.rba";
    // The extension is matched regardless of case, so liste.RBA is written as given.
    QTest::newRow("the default extension in capitals") << "liste.RBA"
                                                       << "liste.RBA";
}

void CreditsFileButtonsTest::save()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);

    Editor editor;
    // Created in every row, since the third row's name points into this folder.
    QDir(m_dir->path()).mkpath(QStringLiteral("v1.0"));
    setOutline(editor.session, QStringLiteral("Grafik(Anna,Ben) Musik"));
    editor.dialogs.fileNames = {path(chosen)};

    QTest::mouseClick(editor.button("saveButton"), Qt::LeftButton);

    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(editor.dialogs.fileDialogs.size(), 1);
    const UserDialogs::FileDialog &dialog = editor.dialogs.fileDialogs.constFirst();
    QCOMPARE(dialog.title, QStringLiteral("Credits speichern"));
    QCOMPARE(dialog.filter, QStringLiteral("Quendels Credits (RBA) (*.rba)"));
    QCOMPARE(dialog.defaultSuffix, QStringLiteral("rba"));
    QVERIFY(dialog.save);
    // The file must hold exactly what CreditsFile::toBytes gives for the document shown.
    QCOMPARE(fileBytes(path(written)), CreditsFile::toBytes(editor.document));
}

void CreditsFileButtonsTest::load()
{
    // The stored file carries both titles and sections with and without entries.
    CreditsDocument stored;
    stored.setTitle1(QStringLiteral("Mein Spiel"));
    stored.setTitle2(QStringLiteral("Abspann"));
    setOutline(stored, QStringLiteral("A(a1) B C(c1,c2)"));
    CreditsFile::save(stored, path(QStringLiteral("credits.rba")));
    Editor editor;
    setOutline(editor.session, QStringLiteral("Alt(x)"));
    editor.select(findNode(editor.document, QStringLiteral("x")));
    // No answers the unsaved-changes question, if asked, so the list is replaced without saving.
    editor.dialogs.answers = {Answer::No};
    editor.dialogs.fileNames = {path(QStringLiteral("credits.rba"))};

    QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);

    QCOMPARE(editor.dialogs.fileDialogs.constFirst().title, QStringLiteral("Credits öffnen"));
    // The open dialog adds no default extension, unlike the save dialog.
    QCOMPARE(editor.dialogs.fileDialogs.constFirst().defaultSuffix, QString());
    QCOMPARE(outline(editor.document), QStringLiteral("A(a1) B C(c1,c2)"));
    QCOMPARE(editor.control<QLineEdit>("title1Edit")->text(), QStringLiteral("Mein Spiel"));
    QCOMPARE(editor.control<QLineEdit>("title2Edit")->text(), QStringLiteral("Abspann"));
    // Loading leaves nothing selected, although x was selected before.
    QCOMPARE(editor.tree.selectedNode(), nullptr);
    const auto *model = static_cast<const CreditsTreeModel *>(editor.tree.model());
    // The sections with entries, A and C, are expanded after loading.
    QVERIFY(editor.tree.isExpanded(model->indexOf(findNode(editor.document, QStringLiteral("A")))));
    QVERIFY(editor.tree.isExpanded(model->indexOf(findNode(editor.document, QStringLiteral("C")))));
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
    QCOMPARE(editor.dialogs.errors, QStringList());
}

void CreditsFileButtonsTest::loadWithoutNodes()
{
    // The size 10 is given because the literal holds a NUL byte and would otherwise end there; the
    // checks below show two titles and no node.
    writeBytes(path(QStringLiteral("titles.rba")), QByteArray("Eins\0Zwei\1", 10));
    Editor editor;
    editor.dialogs.fileNames = {path(QStringLiteral("titles.rba"))};

    QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);

    QCOMPARE(editor.document.title1(), QStringLiteral("Eins"));
    QCOMPARE(editor.control<QLineEdit>("title2Edit")->text(), QStringLiteral("Zwei"));
    QCOMPARE(editor.document.count(), 0);
    QCOMPARE(editor.dialogs.errors + editor.dialogs.messages, QStringList());
}

void CreditsFileButtonsTest::loadCancelled()
{
    Editor editor;
    setOutline(editor.session, QStringLiteral("A(a1)"));
    // A click into the preview chooses a block, whose frame is checked below.
    QTest::mouseClick(editor.control("preview"), Qt::LeftButton, {}, QPoint(10, 10));
    editor.dialogs.answers = {Answer::No};
    // nullopt answers the open dialog as cancelled.
    editor.dialogs.fileNames = {std::nullopt};

    QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);

    QCOMPARE(outline(editor.document), QStringLiteral("A(a1)"));
    // Nothing changed, so the chosen block is still framed.
    QCOMPARE(frameLines(editor.shownPicture()), (QList<int>{0, 399}));
}

void CreditsFileButtonsTest::loadOverListWithScriptErrors()
{
    CreditsDocument stored;
    // A title short enough for the picture, so that the line below the preview has nothing
    // to count.
    stored.setTitle1(QStringLiteral("Neu"));
    setOutline(stored, QStringLiteral("Neu(n1)"));
    CreditsFile::save(stored, path(QStringLiteral("neu.rba")));
    Editor editor;
    // 200 entries under a section whose script command is unknown.
    QString longList = QStringLiteral("\\XAlt(");
    // Builds "\XAlt(e0,e1,...,e199)": e0 has no comma before it, each later entry does.
    for (int i = 0; i < 200; ++i)
        longList += QStringLiteral("%1e%2").arg(i ? QStringLiteral(",") : QString()).arg(i);
    setOutline(editor.session, longList + QLatin1Char(')'));
    editor.dialogs.answers = {Answer::No};
    editor.dialogs.fileNames = {path(QStringLiteral("neu.rba"))};
    // Messages raised while building the old list are dropped, so the check below sees only what
    // the load shows.
    editor.dialogs.messages.clear();

    QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);

    QCOMPARE(outline(editor.document), QStringLiteral("Neu(n1)"));
    // No box for the old list's unknown command, and nothing of it left below the preview.
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
    QCOMPARE(editor.dialogs.messages, QStringList());
    QVERIFY(!editor.control<QLabel>("scriptErrorLine")->isVisible());
}

void CreditsFileButtonsTest::openFileGivenAtStart()
{
    CreditsDocument stored;
    stored.setTitle1(QStringLiteral("Vom Desktop"));
    setOutline(stored, QStringLiteral("A(a1)"));
    CreditsFile::save(stored, path(QStringLiteral("start.rba")));
    Editor editor;

    // A file given directly is opened without a file dialog; a missing one gives the same error as
    // a failed load.
    editor.mainWindow.openFile(path(QStringLiteral("fehlt.rba")));
    QCOMPARE(editor.dialogs.errors,
             QStringList{QStringLiteral("Datei \"%1\" kann nicht gelesen werden. Datei nicht "
                                        "gefunden.")
                             .arg(path(QStringLiteral("fehlt.rba")))});

    editor.mainWindow.openFile(path(QStringLiteral("start.rba")));
    QCOMPARE(outline(editor.document), QStringLiteral("A(a1)"));
    QCOMPARE(editor.control<QLineEdit>("title1Edit")->text(), QStringLiteral("Vom Desktop"));
    // Neither call showed a file dialog.
    QVERIFY(editor.dialogs.fileDialogs.isEmpty());
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
}

void CreditsFileButtonsTest::loadFailure_data()
{
    // A null array, unlike an empty one, means no file is written, which gives the not-found
    // error.
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QString>("error");      // after the file's name
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("title1");

    // When the file cannot be opened the list stays Alt(x) and the editor's own first title stays.
    QTest::newRow("missing file keeps the list") << QByteArray() << "Datei nicht gefunden."
                                                 << "Alt(x)"
                                                 << "Sternensaga - Noch ne Kopie";
    // The 17 bytes contain NULs and so are given with their size; the title Neu is read before the
    // error, and the list ends up empty.
    QTest::newRow("entry before any section")
        << QByteArray("Neu\0Eintrag\3Rest\2", 17) << "Ungültiger Index."
        << ""
        << "Neu";
}

void CreditsFileButtonsTest::loadFailure()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QFETCH(QString, after);
    QFETCH(QString, title1);

    const QString fileName = path(QStringLiteral("broken.rba"));
    if (!content.isNull())
        writeBytes(fileName, content);
    Editor editor;
    setOutline(editor.session, QStringLiteral("Alt(x)"));
    editor.dialogs.answers = {Answer::No};
    editor.dialogs.fileNames = {fileName};

    QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);

    // One error names the file and then the row's reason.
    QCOMPARE(
        editor.dialogs.errors,
        QStringList{
            QStringLiteral("Datei \"%1\" kann nicht gelesen werden. %2").arg(fileName, error)});
    QCOMPARE(outline(editor.document), after);
    QCOMPARE(editor.control<QLineEdit>("title1Edit")->text(), title1);
    // The preview shows what the file gave before the error.
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
}

void CreditsFileButtonsTest::unsavedChangesBeforeLoading_data()
{
    // answer replies to the unsaved-changes question, saveChosen says whether the save dialog that
    // follows gets a name, saved whether mine.rba must exist, loaded whether other.rba replaced
    // the list.
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("saveChosen");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("Ja, saved") << Answer::Yes << true << true << true;
    // Cancelling the save dialog after Ja stops the load as well.
    QTest::newRow("Ja, save dialog cancelled") << Answer::Yes << false << false << false;
    QTest::newRow("Nein") << Answer::No << false << false << true;
    QTest::newRow("Abbrechen") << Answer::Cancel << false << false << false;
}

void CreditsFileButtonsTest::unsavedChangesBeforeLoading()
{
    QFETCH(Answer, answer);
    QFETCH(bool, saveChosen);
    QFETCH(bool, saved);
    QFETCH(bool, loaded);

    CreditsDocument stored;
    setOutline(stored, QStringLiteral("Geladen"));
    CreditsFile::save(stored, path(QStringLiteral("other.rba")));
    Editor editor;
    // Typing into the second title is a change that makes the load ask the question.
    typeInto(editor, "title2Edit", QStringLiteral(" 2"));
    editor.dialogs.answers = {answer};
    // With Ja the save dialog comes first, so its answer is queued before the name for the open
    // dialog.
    if (answer == Answer::Yes)
        editor.dialogs.fileNames.push_back(
            saveChosen ? std::optional(path(QStringLiteral("mine.rba"))) : std::nullopt);
    editor.dialogs.fileNames.push_back(path(QStringLiteral("other.rba")));

    QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);

    // Exactly one question is asked in every row.
    QCOMPARE(editor.dialogs.questions, 1);
    QCOMPARE(QFile::exists(path(QStringLiteral("mine.rba"))), saved);
    QCOMPARE(outline(editor.document) == u"Geladen", loaded);
}

void CreditsFileButtonsTest::unsavedChangesBeforeClosing_data()
{
    // The same answers as for loading, with closed telling whether the window went away.
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("saveChosen");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("closed");

    QTest::newRow("Ja, saved") << Answer::Yes << true << true << true;
    QTest::newRow("Ja, save dialog cancelled") << Answer::Yes << false << false << false;
    QTest::newRow("Nein") << Answer::No << false << false << true;
    QTest::newRow("Abbrechen") << Answer::Cancel << false << false << false;
}

void CreditsFileButtonsTest::unsavedChangesBeforeClosing()
{
    QFETCH(Answer, answer);
    QFETCH(bool, saveChosen);
    QFETCH(bool, saved);
    QFETCH(bool, closed);

    Editor editor;
    // Adding a section through its prompt makes the unsaved change.
    editor.clickWithPrompt("addSectionButton", QStringLiteral("Grafik"));
    editor.dialogs.answers = {answer};
    if (answer == Answer::Yes)
        editor.dialogs.fileNames = {saveChosen ? std::optional(path(QStringLiteral("mine.rba")))
                                               : std::nullopt};

    editor.mainWindow.close();

    QCOMPARE(editor.dialogs.questions, 1);
    QCOMPARE(QFile::exists(path(QStringLiteral("mine.rba"))), saved);
    // A window whose close was refused stays visible.
    QCOMPARE(editor.mainWindow.isVisible(), !closed);
}

void CreditsFileButtonsTest::noQuestionWithoutChanges()
{
    CreditsDocument stored;
    setOutline(stored, QStringLiteral("A"));
    CreditsFile::save(stored, path(QStringLiteral("a.rba")));
    Editor editor;
    editor.dialogs.fileNames = {path(QStringLiteral("a.rba"))};
    // A fresh editor holds no unsaved change, so this load asks no question.
    QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);
    editor.clickWithPrompt("addSectionButton", QStringLiteral("B"));
    editor.dialogs.fileNames = {path(QStringLiteral("b.rba"))};
    // Saving the list with the added section B under b.rba leaves no unsaved change behind.
    QTest::mouseClick(editor.button("saveButton"), Qt::LeftButton);

    // With nothing unsaved, closing asks nothing and the window closes.
    editor.mainWindow.close();

    QCOMPARE(editor.dialogs.questions, 0);
    QVERIFY(!editor.mainWindow.isVisible());
}

QTEST_MAIN(CreditsFileButtonsTest)
#include "CreditsFileButtonsTest.moc"
