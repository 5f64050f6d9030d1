// The fonts in the main window's session: each change one step of the history, the question
// about unsaved font changes on closing, and the font file kept for the next start.

#include "EditorHarness.h"
#include "editor/FontSettingsWindow.h"
#include "fonts/FontFile.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = UserDialogs::Answer;

namespace {

FontSet biggerFonts()
{
    // Starts from the standard set and changes two sizes, so it differs from FontSet().
    FontSet fonts;
    fonts.font(1).setSize(30);
    fonts.font(4).setSize(20);
    return fonts;
}

// Loads fileName through the font window's "Laden" and closes the window with closeButton.
void loadInFontWindow(Editor &editor, const QString &fileName,
                      const QString &closeButton = u"okButton"_s)
{
    // The queued name answers the file dialog opened by "Laden".
    editor.dialogs.fileNames.push_back(fileName);
    // closeButton is captured by reference; this is valid because trigger below blocks until the
    // window has closed.
    const WhenShown<FontSettingsWindow> answer([&closeButton](FontSettingsWindow *window) {
        QTest::mouseClick(window->findChild<QPushButton *>(u"loadButton"_s), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton *>(closeButton), Qt::LeftButton);
    });
    // Opens the font window modally, and the callback above runs inside it.
    editor.trigger("fontSettingsAction");
}

} // namespace

class FontHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void fontChangesAreSteps_data();
    void fontChangesAreSteps();
    void closingAsksAboutUnsavedFonts_data();
    void closingAsksAboutUnsavedFonts();
    void lastFontFileOpensAtStart();
    void loadCancelledInTheFontWindowKeepsTheFontFile();

private:
    QString writeFonts(const FontSet &fonts) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void FontHistoryTest::init()
{
    // Runs before each test: the old directory and its files go away. Clearing the settings keeps
    // a font file remembered by an earlier test from opening.
    m_dir = std::make_unique<QTemporaryDir>();
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
}

QString FontHistoryTest::writeFonts(const FontSet &fonts) const
{
    // Always the same name, so a second call overwrites the first file.
    const QString fileName = m_dir->filePath(u"schriften.rbs"_s);
    FontFile::save(fonts, fileName);
    return fileName;
}

void FontHistoryTest::fontChangesAreSteps_data()
{
    QTest::addColumn<QString>("way");

    QTest::newRow("the font window's Laden") << "font window";
    QTest::newRow("a font file given at start") << "given";
    QTest::newRow("the standard fonts after a font file") << "standard";
}

void FontHistoryTest::fontChangesAreSteps()
{
    QFETCH(QString, way);

    const QString fileName = writeFonts(biggerFonts());
    Editor editor;
    addCredits(editor.session, {{u"Grafik"_s, {u"Anna"_s}}});
    if (way == u"standard")
        editor.session.openFonts(fileName);
    // Taken after the setup, so undo must bring back exactly these fonts.
    const FontSet before = editor.session.fonts();
    const FontSet after = way == u"standard" ? FontSet() : biggerFonts();

    if (way == u"font window")
        loadInFontWindow(editor, fileName);
    else if (way == u"given")
        editor.mainWindow.openFile(fileName);
    else
        editor.trigger("standardFontsAction");

    QVERIFY(editor.session.fonts() == after);
    // The preview must match a fresh render after each step.
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
    // The credits as saved are untouched: the fonts have a file of their own.
    QVERIFY(!editor.session.isModified());
    editor.trigger("undoAction");
    QVERIFY(editor.session.fonts() == before);
    QCOMPARE(editor.shownPicture(), editor.freshPicture());
    editor.trigger("redoAction");
    QVERIFY(editor.session.fonts() == after);
    QCOMPARE(editor.dialogs.errors, QStringList());
}

void FontHistoryTest::closingAsksAboutUnsavedFonts_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("fromFile");  // the fonts came from a font file, else the standard ones
    QTest::addColumn<QString>("answer"); // empty: no question
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");

    QTest::newRow("changed and undone: no question") << false << true << "" << true << false;
    QTest::newRow("changed, Ja: into the font file") << true << true << "Ja" << true << true;
    QTest::newRow("changed, Ja without a font file: asks for a name")
        << true << false << "Ja" << true << true;
    QTest::newRow("changed, Nein") << true << true << "Nein" << true << false;
    QTest::newRow("changed, Abbrechen") << true << true << "Abbrechen" << false << false;
}

void FontHistoryTest::closingAsksAboutUnsavedFonts()
{
    QFETCH(bool, changed);
    QFETCH(bool, fromFile);
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);

    // The file holds the standard fonts, so it matches biggerFonts only if closing writes into it.
    const QString fileName = writeFonts(FontSet());
    const QString chosenName = m_dir->filePath(u"neu.rbs"_s);
    Editor editor;
    if (fromFile)
        editor.mainWindow.openFile(fileName);
    editor.session.setFonts(biggerFonts());
    if (!changed)
        editor.trigger("undoAction");
    if (!answer.isEmpty())
        editor.dialogs.answers = {answer == u"Ja"     ? Answer::Yes
                                  : answer == u"Nein" ? Answer::No
                                                      : Answer::Cancel};
    // Queued in every row, but used only when "Ja" is given without a font file, which has to ask
    // for a name.
    editor.dialogs.fileNames = {chosenName};

    // close() returns false when "Abbrechen" keeps the window open.
    QCOMPARE(editor.mainWindow.close(), closes);

    QCOMPARE(editor.dialogs.fontQuestions, answer.isEmpty() ? 0 : 1);
    // The credits are untouched, so only the font question may come.
    QCOMPARE(editor.dialogs.questions, 0);
    const QString target = fromFile ? fileName : chosenName;
    FontSet onDisk;
    // If the target is missing, onDisk keeps the standard fonts and the comparison below fails.
    if (QFile::exists(target))
        FontFile::load(target, onDisk);
    QCOMPARE(onDisk == biggerFonts(), written);
    // A file dialog opens only for "Ja" when no font file was open.
    QCOMPARE(editor.dialogs.fileDialogs.size(), written && !fromFile ? 1 : 0);
    QCOMPARE(editor.dialogs.errors, QStringList());
}

void FontHistoryTest::lastFontFileOpensAtStart()
{
    const QString fileName = writeFonts(biggerFonts());
    {
        Editor first;
        first.mainWindow.openFile(fileName);
    }
    {
        Editor second;
        // Opens the font file remembered from the first editor.
        second.mainWindow.openLastFontFile();
        QVERIFY(second.session.fonts() == biggerFonts());
        QCOMPARE(second.session.fontFileName(), fileName);
        // Nothing to undo and nothing to save: the fonts are where the last run left them.
        QVERIFY(!second.control<QAction>("undoAction")->isEnabled());
        QVERIFY(!second.session.fontsModified());
        // The way back, kept for the next start too.
        second.trigger("standardFontsAction");
        QVERIFY(second.session.fonts() == FontSet());
    }
    Editor third;
    // The third editor gets the standard fonts, because the second one's choice was kept.
    third.mainWindow.openLastFontFile();
    QVERIFY(third.session.fonts() == FontSet());
    QCOMPARE(third.dialogs.errors, QStringList());
}

void FontHistoryTest::loadCancelledInTheFontWindowKeepsTheFontFile()
{
    const QString first = writeFonts(biggerFonts());
    const QString second = m_dir->filePath(u"andere.rbs"_s);
    FontSet otherFonts;
    otherFonts.font(2).setSize(8);
    FontFile::save(otherFonts, second);
    Editor editor;
    editor.mainWindow.openFile(first);

    // "Laden" reads the second file, but "Abbrechen" then closes the window.
    loadInFontWindow(editor, second, u"cancelButton"_s);

    // After the cancel, the fonts, the file name and the unmodified state are all still those of
    // the first file.
    QVERIFY(editor.session.fonts() == biggerFonts());
    QCOMPARE(editor.session.fontFileName(), first);
    QVERIFY(!editor.session.fontsModified());
    QCOMPARE(editor.dialogs.errors, QStringList());
}

QTEST_MAIN(FontHistoryTest)
#include "FontHistoryTest.moc"
