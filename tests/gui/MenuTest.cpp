// The menu bar: every command reaches its action, the window title, "Speichern", the recently
// opened files and files dropped on the windows.

#include "EditorHarness.h"
#include "core/InterfaceLanguage.h"
#include "document/CreditsFile.h"
#include "editor/FontSettingsWindow.h"
#include "fonts/FontFile.h"

#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;
using Answer = UserDialogs::Answer;

namespace {

// Sends a drag of fileName over target and drops it there; false when the drag was refused.
bool dropFile(QWidget *target, const QString &fileName)
{
    // The drag-enter goes first and the drop is sent only if the target accepts it, as in a real
    // drag; both use the target's centre and a copy action.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fileName)});
    const QPointF point = target->rect().center();
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // The file opens once the drop is over.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

QString shownTitle(const Editor &editor)
{
    // The title is read from the window handle; the checks expect a literal "*" after the file
    // name when there are unsaved changes.
    return editor.mainWindow.windowHandle()->title();
}

QStringList recentItems(const Editor &editor)
{
    QStringList files;
    // Each item's data holds a file path; the list keeps the menu's order, newest first.
    for (const QAction *item : editor.control<QMenu>("recentFilesMenu")->actions())
        files << item->data().toString();
    return files;
}

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void commands_data();
    void commands();
    void controlsKeepTheirPlaceBelowTheMenuBar();
    void windowTitle();
    void saveWritesIntoTheCurrentFile();
    void aboutNamesVersionAndLicence();
    void languageIsChosenForTheNextStart_data();
    void languageIsChosenForTheNextStart();
    void recentFilesAreKeptNewestFirst();
    void missingRecentFileIsDropped();
    void recentFileOpensAfterTheQuestion();
    void drop_data();
    void drop();
    void fontFileIsNeverTakenAsCredits_data();
    void fontFileIsNeverTakenAsCredits();

private:
    QString createFile(const QString &name, const QString &section);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void MenuTest::init()
{
    // Each test gets a new temporary directory; assigning the unique_ptr destroys the previous one
    // and removes its files.
    m_dir = std::make_unique<QTemporaryDir>();
    // Test mode is set before clearing, so each test starts without recent files or a chosen
    // language left by an earlier one.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
}

QString MenuTest::createFile(const QString &name, const QString &section)
{
    CreditsDocument stored;
    setOutline(stored, section);
    const QString fileName = m_dir->filePath(name);
    CreditsFile::save(stored, fileName);
    // The absolute path is returned so it compares equal with the paths the recent-files menu and
    // session.fileName hold.
    return QFileInfo(fileName).absoluteFilePath();
}

void MenuTest::commands_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QByteArray>("menu");
    // Shortcuts are compared as portable text, several joined by "; ", empty when the action has
    // none.
    QTest::addColumn<QString>("shortcuts");
    // What shows that the command ran: "window:" a modal window of that class, "file:" or
    // "folder:" a dialog with that title, "message:" a message containing the text,
    // "outline:" the list afterwards, "title2:" the second title, "clipboard:" its text,
    // "closed" the main window closed.
    QTest::addColumn<QString>("outcome");

    QTest::newRow("Neu") << QByteArray("newAction") << QByteArray("fileMenu") << "Ctrl+N"
                         << "outline:";
    QTest::newRow("Öffnen") << QByteArray("openAction") << QByteArray("fileMenu") << "Ctrl+O"
                            << "file:Credits öffnen";
    QTest::newRow("Speichern") << QByteArray("saveAction") << QByteArray("fileMenu") << "Ctrl+S"
                               << "file:Credits speichern";
    QTest::newRow("Speichern unter")
        << QByteArray("saveAsAction") << QByteArray("fileMenu") << "Ctrl+Shift+S"
        << "file:Credits speichern";
    QTest::newRow("Schriftarten") << QByteArray("fontSettingsAction") << QByteArray("fileMenu")
                                  << ""
                                  << "window:FontSettingsWindow";
    QTest::newRow("Block exportieren")
        << QByteArray("exportSelectedBlockAction") << QByteArray("fileMenu") << ""
        << "window:PictureExportWindow";
    QTest::newRow("Alle Pictures exportieren")
        << QByteArray("exportAllBlocksAction") << QByteArray("fileMenu") << ""
        << "folder:Ordner für die Pictures wählen";
    QTest::newRow("Ins Spiel schreiben")
        << QByteArray("installIntoGameAction") << QByteArray("fileMenu") << ""
        << "window:GameInstallDialog";
    QTest::newRow("Beenden") << QByteArray("quitAction") << QByteArray("fileMenu") << "Ctrl+Q"
                             << "closed";
    // Undo removes the "!" typed into the second title, leaving "Credits"; redo runs after one
    // undo and brings the "!" back.
    QTest::newRow("Rückgängig") << QByteArray("undoAction") << QByteArray("editMenu") << "Ctrl+Z"
                                << "title2:Credits";
    QTest::newRow("Wiederholen") << QByteArray("redoAction") << QByteArray("editMenu")
                                 << "Ctrl+Shift+Z; Ctrl+Y"
                                 << "title2:Credits!";
    // Cut and delete remove the selected a1, leaving "A"; copy puts "a1" with a line break on the
    // clipboard; paste adds the clipboard's "X" after a1.
    QTest::newRow("Ausschneiden") << QByteArray("cutAction") << QByteArray("editMenu") << "Ctrl+X"
                                  << "outline:A";
    QTest::newRow("Kopieren") << QByteArray("copyAction") << QByteArray("editMenu") << "Ctrl+C"
                              << "clipboard:a1\n";
    QTest::newRow("Einfügen") << QByteArray("pasteAction") << QByteArray("editMenu") << "Ctrl+V"
                              << "outline:A(a1,X)";
    QTest::newRow("Neuer Abschnitt")
        << QByteArray("addSectionAction") << QByteArray("editMenu") << ""
        << "window:TextEntryDialog";
    QTest::newRow("Neuer Eintrag") << QByteArray("addEntryAction") << QByteArray("editMenu") << ""
                                   << "window:TextEntryDialog";
    QTest::newRow("Text ändern") << QByteArray("editTextAction") << QByteArray("editMenu") << "F2"
                                 << "window:TextEntryDialog";
    QTest::newRow("Löschen") << QByteArray("removeAction") << QByteArray("editMenu") << "Del"
                             << "outline:A";
    QTest::newRow("RPG-Maker-Befehle")
        << QByteArray("rpgMakerCommandsAction") << QByteArray("creditsMenu") << ""
        << "window:CommandListWindow";
    QTest::newRow("Abspann abspielen")
        << QByteArray("playCreditsAction") << QByteArray("creditsMenu") << ""
        << "window:ScrollPreviewWindow";
    QTest::newRow("Abspann-Einstellungen")
        << QByteArray("creditsSettingsAction") << QByteArray("creditsMenu") << ""
        << "window:CreditsSettingsDialog";
    QTest::newRow("Hilfe") << QByteArray("helpAction") << QByteArray("helpMenu") << "F1"
                           << "window:HelpWindow";
    QTest::newRow("Über Abspannwerk") << QByteArray("aboutAction") << QByteArray("helpMenu") << ""
                                      << "message:GPL-3.0-or-later";
}

void MenuTest::commands()
{
    QFETCH(QByteArray, action);
    QFETCH(QByteArray, menu);
    QFETCH(QString, shortcuts);
    QFETCH(QString, outcome);

    // Each command starts from "A(a1)" with a1 selected, "X" on the clipboard and "!" typed
    // into the second title, undone for "Wiederholen".
    Editor editor;
    setOutline(editor.session, QStringLiteral("A(a1)"));
    editor.select(QStringLiteral("a1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("X"));
    QTest::keyClicks(editor.control("title2Edit"), QStringLiteral("!"));
    if (action == "redoAction")
        editor.trigger("undoAction");
    // Questions are answered No and file and folder dialogs are cancelled, so commands that would
    // open, save or export stop once their dialog is recorded.
    editor.dialogs.answers = {Answer::No};
    editor.dialogs.fileNames = {std::nullopt};
    editor.dialogs.folders = {std::nullopt};
    QString modalWindow;
    // Any modal dialog a command opens is recorded by class name and rejected at once, so trigger
    // returns and the test goes on.
    const WhenShown<QDialog> closeWindow([&](QDialog *window) {
        modalWindow = QString::fromLatin1(window->metaObject()->className());
        window->reject();
    });

    auto *item = editor.control<QAction>(action.constData());
    QVERIFY(item);
    // The action must sit in the expected menu and carry exactly the listed shortcuts before it is
    // triggered.
    QVERIFY(editor.control<QMenu>(menu.constData())->actions().contains(item));
    QCOMPARE(QKeySequence::listToString(item->shortcuts(), QKeySequence::PortableText), shortcuts);
    item->trigger();

    // The outcome is split at its first colon only; "closed" has none, so its kind is "closed" and
    // it falls through to the last branch, which checks that the main window closed.
    const QString kind = outcome.section(u':', 0, 0);
    const QString value = outcome.section(u':', 1);
    if (kind == u"window")
        QCOMPARE(modalWindow, value);
    else if (kind == u"file")
        QCOMPARE(editor.dialogs.fileDialogs.value(0).title, value);
    else if (kind == u"folder")
        QCOMPARE(editor.dialogs.folderDialogs, QStringList{value});
    else if (kind == u"message")
        QVERIFY(editor.dialogs.messages.value(0).contains(value));
    else if (kind == u"outline")
        QCOMPARE(outline(editor.document), value);
    else if (kind == u"title2")
        QCOMPARE(editor.document.title2(), value);
    else if (kind == u"clipboard")
        QCOMPARE(QGuiApplication::clipboard()->text(), value);
    else
        QVERIFY(!editor.mainWindow.isVisible());
}

void MenuTest::controlsKeepTheirPlaceBelowTheMenuBar()
{
    Editor editor;
    const int barHeight = editor.control<QMenuBar>("menuBar")->height();
    QVERIFY(barHeight > 0);
    // The client area ends in a strip for the line that counts script errors.
    constexpr int scriptErrorStrip = 20;
    // The window's height is the client area plus the menu bar; the client area starts at the
    // bar's height, so the controls keep coordinates relative to it rather than to the window.
    QCOMPARE(editor.mainWindow.size(), QSize(631, 521 + scriptErrorStrip + barHeight));
    const QWidget *clientArea = editor.control("clientArea");
    QCOMPARE(clientArea->geometry(), QRect(0, barHeight, 631, 521 + scriptErrorStrip));
    const QList<std::pair<const char *, QRect>> controls = {
        {"title1Edit", {8, 8, 289, 21}},         {"title2Edit", {8, 40, 289, 21}},
        {"sectionTree", {8, 72, 289, 370}},      {"addSectionButton", {10, 453, 89, 25}},
        {"loadButton", {212, 488, 85, 25}},      {"previewScrollArea", {309, 8, 316, 506}},
        {"scriptErrorLine", {309, 518, 316, 18}}};
    for (const auto &[name, geometry] : controls) {
        QCOMPARE(editor.control(name)->parentWidget(), clientArea);
        QCOMPARE(editor.control(name)->geometry(), geometry);
    }
}

void MenuTest::windowTitle()
{
    const QString opened = createFile(u"beispiel.rba"_s, u"A"_s);
    Editor editor;
    QCOMPARE(shownTitle(editor), u"Unbenannt - Abspannwerk"_s);
    editor.clickWithPrompt("addSectionButton", QStringLiteral("B"));
    QCOMPARE(shownTitle(editor), u"Unbenannt* - Abspannwerk"_s);

    // A name given without extension is saved as "neu.rba", which then appears in the title.
    editor.dialogs.fileNames = {m_dir->filePath(u"neu"_s)};
    editor.trigger("saveAction");
    QCOMPARE(shownTitle(editor), u"neu.rba - Abspannwerk"_s);
    QTest::keyClicks(editor.control("title1Edit"), QStringLiteral("x"));
    QCOMPARE(shownTitle(editor), u"neu.rba* - Abspannwerk"_s);
    // Undoing back to the saved state clears the "*", so the marker tracks the difference from the
    // last save rather than any edit.
    editor.trigger("undoAction");
    QCOMPARE(shownTitle(editor), u"neu.rba - Abspannwerk"_s);

    editor.mainWindow.openFile(opened);
    QCOMPARE(shownTitle(editor), u"beispiel.rba - Abspannwerk"_s);
    editor.trigger("newAction");
    QCOMPARE(shownTitle(editor), u"Unbenannt - Abspannwerk"_s);
}

void MenuTest::saveWritesIntoTheCurrentFile()
{
    const QString fileName = createFile(u"beispiel.rba"_s, u"A"_s);
    Editor editor;
    editor.mainWindow.openFile(fileName);
    editor.clickWithPrompt("addSectionButton", QStringLiteral("B"));

    // The shortcut is pressed with the tree focused; with a current file the save writes into it
    // without a dialog and leaves the session unmodified.
    editor.press(&editor.tree, QKeySequence(u"Ctrl+S"_s));

    QVERIFY(editor.dialogs.fileDialogs.isEmpty());
    CreditsDocument saved;
    CreditsFile::load(fileName, saved);
    QCOMPARE(outline(saved), QStringLiteral("A B"));
    QVERIFY(!editor.session.isModified());

    // "Speichern unter" asks again and goes on with the new file.
    editor.dialogs.fileNames = {m_dir->filePath(u"kopie.rba"_s)};
    // "Speichern unter" always opens a dialog, and the session then holds the new name.
    editor.press(&editor.tree, QKeySequence(u"Ctrl+Shift+S"_s));
    QCOMPARE(editor.dialogs.fileDialogs.size(), 1);
    QCOMPARE(QFileInfo(editor.session.fileName()).fileName(), u"kopie.rba"_s);
}

void MenuTest::aboutNamesVersionAndLicence()
{
    Editor editor;
    editor.trigger("aboutAction");
    QCOMPARE(editor.dialogs.messages.size(), 1);
    // The message begins with the program name and a version starting with "0." and names the
    // licence.
    QVERIFY(editor.dialogs.messages.constFirst().startsWith(u"Abspannwerk 0."_s));
    QVERIFY(editor.dialogs.messages.constFirst().contains(u"GPL-3.0-or-later"_s));
}

void MenuTest::languageIsChosenForTheNextStart_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<std::optional<InterfaceLanguage>>("chosen");

    QTest::newRow("English") << "englishAction"_ba << std::optional(InterfaceLanguage::English);
    QTest::newRow("German") << "germanAction"_ba << std::optional(InterfaceLanguage::German);
    QTest::newRow("the system's") << "systemLanguageAction"_ba
                                  << std::optional<InterfaceLanguage>();
}

void MenuTest::languageIsChosenForTheNextStart()
{
    QFETCH(QByteArray, action);
    QFETCH(std::optional<InterfaceLanguage>, chosen);

    // Another choice first, so that every row changes it.
    InterfaceLanguages::choose(chosen ? std::nullopt : std::optional(InterfaceLanguage::English));
    {
        Editor editor;
        editor.trigger(action.constData());
        // Nothing switches now; the same two-language notice appears for every choice.
        QCOMPARE(editor.dialogs.messages, QStringList{u"Die Sprache wechselt beim nächsten Start.\n"
                                                      "The language changes at the next start."_s});
        QCOMPARE(InterfaceLanguages::chosen(), chosen);
    }
    // A second editor reads the stored choice and shows its action checked.
    Editor next;
    QVERIFY(next.mainWindow.findChild<QAction *>(QLatin1StringView(action))->isChecked());
}

void MenuTest::recentFilesAreKeptNewestFirst()
{
    QStringList files;
    // Opening datei1 to datei10 keeps the newest eight, 10 down to 3; reopening datei5 moves it to
    // the top, and saving as gesichert.rba pushes out datei3, giving the expected list.
    for (int number = 1; number <= 10; ++number)
        files << createFile(u"datei%1.rba"_s.arg(number), u"S%1"_s.arg(number));
    {
        Editor editor;
        // The menu stays disabled while there are no recent files.
        QVERIFY(!editor.control<QMenu>("recentFilesMenu")->isEnabled());
        for (const QString &file : std::as_const(files))
            editor.mainWindow.openFile(file);
        // Opened again, a file moves to the top instead of showing twice.
        editor.mainWindow.openFile(files.at(4));
        editor.dialogs.fileNames = {m_dir->filePath(u"gesichert.rba"_s)};
        editor.trigger("saveAsAction");
    }

    // The list comes back from the settings in a new editor after the first one is gone.
    Editor nextRun;
    QCOMPARE(recentItems(nextRun),
             (QStringList{QFileInfo(m_dir->filePath(u"gesichert.rba"_s)).absoluteFilePath(),
                          files.at(4), files.at(9), files.at(8), files.at(7), files.at(6),
                          files.at(5), files.at(3)}));
    QVERIFY(nextRun.control<QMenu>("recentFilesMenu")->isEnabled());
}

void MenuTest::missingRecentFileIsDropped()
{
    const QString kept = createFile(u"bleibt.rba"_s, u"A"_s);
    const QString missing = createFile(u"fehlt.rba"_s, u"B"_s);
    Editor editor;
    editor.mainWindow.openFile(kept);
    editor.mainWindow.openFile(missing);
    QFile::remove(missing);

    // The first item is the newest entry, the removed file; triggering it shows one message with
    // its native path and drops it from the list.
    editor.control<QMenu>("recentFilesMenu")->actions().constFirst()->trigger();

    QCOMPARE(editor.dialogs.messages.size(), 1);
    QVERIFY(editor.dialogs.messages.constFirst().contains(QDir::toNativeSeparators(missing)));
    QCOMPARE(recentItems(editor), QStringList{kept});
    // The document still holds "B" from before the removal, and no question is asked since it has
    // no unsaved changes.
    QCOMPARE(outline(editor.document), u"B"_s);
    QCOMPARE(editor.dialogs.questions, 0);
}

void MenuTest::recentFileOpensAfterTheQuestion()
{
    const QString first = createFile(u"eins.rba"_s, u"Eins"_s);
    Editor editor;
    editor.mainWindow.openFile(first);
    editor.trigger("newAction");
    editor.clickWithPrompt("addSectionButton", QStringLiteral("Neu"));
    QAction *item = editor.control<QMenu>("recentFilesMenu")->actions().constFirst();

    // The new section leaves unsaved changes: Cancel keeps "Neu", No discards it and opens the
    // file, so two questions are asked in all.
    editor.dialogs.answers = {Answer::Cancel};
    item->trigger();
    QCOMPARE(outline(editor.document), u"Neu"_s);

    editor.dialogs.answers = {Answer::No};
    item->trigger();
    QCOMPARE(outline(editor.document), u"Eins"_s);
    QCOMPARE(editor.dialogs.questions, 2);
    QCOMPARE(editor.session.fileName(), first);
}

void MenuTest::drop_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");

    // Credits files are accepted on the main window and its controls, with an extension in
    // capitals as well, and .rbu too; a font file on the main window is accepted without changing
    // the outline; other files, and credits on the font settings window, are refused.
    QTest::newRow("credits file on the window")
        << QByteArray("mainWindow") << "geladen.rba" << true << "Geladen";
    QTest::newRow("credits file on a title")
        << QByteArray("title1Edit") << "geladen.rba" << true << "Geladen";
    QTest::newRow("credits file on the list, in capitals")
        << QByteArray("sectionTree") << "GELADEN.RBA" << true << "Geladen";
    QTest::newRow("Unicode credits file on the window")
        << QByteArray("mainWindow") << "geladen.rbu" << true << "Geladen";
    QTest::newRow("font file on the main window")
        << QByteArray("mainWindow") << "schrift.rbs" << true << "Alt";
    QTest::newRow("other file on the main window")
        << QByteArray("previewScrollArea") << "notiz.txt" << false << "Alt";
    QTest::newRow("font file on the font settings window")
        << QByteArray("fontSettingsWindow") << "schrift.rbs" << true << "Alt";
    QTest::newRow("credits file on the font settings window")
        << QByteArray("fontSettingsWindow") << "geladen.rba" << false << "Alt";
}

void MenuTest::drop()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, file);
    QFETCH(bool, accepted);
    QFETCH(QString, after);

    const QString fileName = m_dir->filePath(file);
    FontSet loadedFonts;
    // Font 3 set to size 40 makes loaded fonts differ from the defaults, so the checks below see
    // where they arrived.
    loadedFonts.font(3).setSize(40);
    if (file.endsWith(u".rbs"))
        FontFile::save(loadedFonts, fileName);
    else
        createFile(file, u"Geladen"_s);
    Editor editor;
    // The "Alt" section leaves unsaved changes, so loading credits asks one question, answered No
    // to discard them.
    editor.clickWithPrompt("addSectionButton", QStringLiteral("Alt"));
    editor.dialogs.answers = {Answer::No};
    FontSettingsWindow &fontWindow = *editor.fontSettingsWindow();
    QWidget *widget = target == "mainWindow"           ? &editor.mainWindow
                      : target == "fontSettingsWindow" ? &fontWindow
                                                       : editor.control(target.constData());

    QCOMPARE(dropFile(widget, fileName), accepted);

    QCOMPARE(outline(editor.document), after);
    // Exactly one question is asked, and only when the credits were loaded.
    QCOMPARE(editor.dialogs.questions, after == u"Geladen" ? 1 : 0);
    // The font settings window takes the fonts only from an accepted drop on itself; the session
    // takes them only from a font file dropped on the main window.
    QCOMPARE(fontWindow.fonts() == loadedFonts, accepted && widget == &fontWindow);
    // A font file dropped on the main window gives the credits its fonts.
    QCOMPARE(editor.session.fonts() == loadedFonts,
             file.endsWith(u".rbs") && widget == &editor.mainWindow);
    QCOMPARE(editor.dialogs.errors, QStringList());
}

void MenuTest::fontFileIsNeverTakenAsCredits_data()
{
    QTest::addColumn<bool>("dropped"); // else given at start, as the desktop does

    QTest::newRow("given at start") << false;
    QTest::newRow("dropped on the window") << true;
}

void MenuTest::fontFileIsNeverTakenAsCredits()
{
    QFETCH(bool, dropped);

    const QString fileName = m_dir->filePath(u"kopie.rbs"_s);
    FontSet fonts;
    fonts.font(1).setSize(30);
    FontFile::save(fonts, fileName);
    // The file's bytes are kept to show later that nothing wrote over it.
    const QByteArray bytes = FontFile::toBytes(fonts);
    Editor editor;
    addCredits(editor.session, {{u"Grafik"_s, {u"Anna"_s}}});

    if (dropped)
        QVERIFY(dropFile(&editor.mainWindow, fileName));
    else
        editor.mainWindow.openFile(fileName);

    QVERIFY(editor.session.fonts() == fonts);
    QCOMPARE(outline(editor.document), u"Grafik(Anna)"_s);
    // The title stays "Unbenannt", so the font file did not become the current credits file.
    QCOMPARE(shownTitle(editor), u"Unbenannt - Abspannwerk"_s);
    // "Speichern" asks for a credits file instead of writing over the fonts.
    editor.dialogs.fileNames = {std::nullopt};
    editor.press(&editor.tree, QKeySequence(u"Ctrl+S"_s));
    QCOMPARE(editor.dialogs.fileDialogs.size(), 1);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(editor.dialogs.errors, QStringList());
}

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
