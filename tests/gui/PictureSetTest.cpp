// "Alle Pictures exportieren...", the command list window and the popup menu's new items.

#include "EditorHarness.h"
#include "PictureChecks.h"
#include "editor/CommandListWindow.h"
#include "editor/FontSettingsWindow.h"
#include "editor/ScrollPreviewWindow.h"
#include "export/Blocks.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Number of blocks that fifteen one-entry sections make. exportWritesEveryBlock checks this
// against blockCount(), so the other tests can rely on it.
constexpr int kBlocks = 5;

// Sections and entries enough for five blocks; checked by the tests that rely on it.
void fillFiveBlocks(CreditsSession &session)
{
    QList<std::pair<QString, QStringList>> sections;
    // The count of five comes from the layout of the picture, not from this loop. A change in
    // fonts or spacing shows up first as a failed blockCount() check.
    for (int i = 0; i < 15; ++i)
        sections.append(
            {QStringLiteral("Abschnitt %1").arg(i), {QStringLiteral("Name als Rolle")}});
    addCredits(session, sections);
}

QAction *menuItem(const Editor &editor, const char *name)
{
    return editor.previewMenuItem(name);
}

// QDir::Files leaves out folders, even one named like a picture, as in failureNamesTheFile.
// Sorting by name lets QCOMPARE check the order of the list as well as its members.
QStringList bmpFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
}

// Suffixes each name from blockPictureNames with ".bmp", in the order it gives them. The tests
// compare this list with the name-sorted folder listing, e.g. ende01.bmp through ende05.bmp.
QStringList expectedFiles(const QString &base, int count)
{
    QStringList names;
    for (const QString &name : blockPictureNames(base, count))
        names << name + QStringLiteral(".bmp");
    return names;
}

// A failed write only warns. The test goes on and fails later, at the comparison that needed the
// file.
void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(fileName));
}

// Returns an empty array when the file cannot be opened, so a comparison fails instead of the test
// stopping.
QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next command list window: keeps what it shows and closes it.
struct CommandListAnswer {
    // The lambda captures this, so the object must stay where it was built until the window has
    // been answered. shown is declared before answer, so it is constructed before the handler is
    // installed.
    CommandListAnswer()
        : answer([this](CommandListWindow *window) {
              shown =
                  window->findChild<QPlainTextEdit *>(QStringLiteral("commandText"))->toPlainText();
              QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("closeButton")),
                                Qt::LeftButton);
          })
    {
    }
    QString shown;
    WhenShown<CommandListWindow> answer;
};

// The editor offers the picture format chosen last; a test that chooses one leaves no trace
// for the next.
struct ForgottenFormat {
    // Removing the setting on construction makes the format list offer its first entry. Removing
    // it on destruction keeps the choice from reaching the next test.
    ForgottenFormat() { forget(); }
    ~ForgottenFormat() { forget(); }
    static void forget() { QSettings().remove(QStringLiteral("export/bildformat")); }
};

// Text before the first newline, or the whole text if it has none.
QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

} // namespace

class PictureSetTest : public QObject {
    Q_OBJECT

private slots:
    void exportWritesEveryBlock();
    void existingFilesNeedOneConfirmation_data();
    void existingFilesNeedOneConfirmation();
    void exportWritesTheChosenFormat_data();
    void exportWritesTheChosenFormat();
    void failureNamesTheFile();
    void nothingWrittenWithoutFolderOrName_data();
    void nothingWrittenWithoutFolderOrName();
    void defaultNameIsTheCreditsFile_data();
    void defaultNameIsTheCreditsFile();
    void offerShowsCommandsForTheWrittenFiles();
    void commandListWindow();
    void menuItemsAfterPictureExport();
    void menuOpensCommandList();
    void menuOpensScrollPreview();
};

// Writes all five blocks as BMP files and compares each with the same block cut from the picture.
void PictureSetTest::exportWritesEveryBlock()
{
    QTemporaryDir dir;
    Editor editor;
    fillFiveBlocks(editor.session);
    QCOMPARE(editor.session.blockCount(), kBlocks);
    // A frame in the preview must not get into the files.
    QTest::mouseClick(editor.control("preview"), Qt::LeftButton, {}, {150, 10});
    const QImage picture = editor.freshPicture();
    // The dialog queues answer in order: the folder, the name prompt, then each confirmation;
    // false here declines the offer of the command list.
    editor.dialogs.folders = {dir.path()};
    editor.dialogs.texts = {QStringLiteral("ende")};
    editor.dialogs.confirmAnswers = {false};

    menuItem(editor, "exportAllBlocksAction")->trigger();

    QCOMPARE(bmpFiles(dir.path()), expectedFiles(QStringLiteral("ende"), kBlocks));
    for (int block = 1; block <= kBlocks; ++block) {
        const QString file =
            dir.filePath(blockPictureName(QStringLiteral("ende"), block) + QStringLiteral(".bmp"));
        // Converting to RGB32 puts the file and the block cut from the picture in the same format
        // for the comparison.
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), pictureBlock(picture, block));
    }
    QCOMPARE(editor.dialogs.errors, QStringList());
    // Only the offer of the command list, no question about replacing.
    QCOMPARE(editor.dialogs.confirmations.size(), 1);
    QVERIFY(editor.dialogs.confirmations.constFirst().startsWith(
        QStringLiteral("5 Pictures wurden nach „%1“ exportiert.").arg(dir.path())));
}

void PictureSetTest::existingFilesNeedOneConfirmation_data()
{
    QTest::addColumn<bool>("replace");

    QTest::newRow("refused") << false;
    QTest::newRow("confirmed") << true;
}

void PictureSetTest::existingFilesNeedOneConfirmation()
{
    QFETCH(bool, replace);

    QTemporaryDir dir;
    Editor editor;
    fillFiveBlocks(editor.session);
    // Three bytes that are no picture; a file left untouched reads back exactly as these.
    const QByteArray old("alt");
    writeFile(dir.filePath(QStringLiteral("ende02.bmp")), old);
    writeFile(dir.filePath(QStringLiteral("ende04.bmp")), old);
    editor.dialogs.folders = {dir.path()};
    editor.dialogs.texts = {QStringLiteral("ende")};
    // The first answer is to the question about replacing files. The second declines the
    // command-list offer, which comes only after a written set.
    editor.dialogs.confirmAnswers = {replace, false};

    menuItem(editor, "exportAllBlocksAction")->trigger();

    // value(0) yields an empty string when no question was asked, so the checks fail with the text
    // instead of crashing.
    const QString question = editor.dialogs.confirmations.value(0);
    QVERIFY2(question.contains(QStringLiteral("ende02.bmp, ende04.bmp.")), qPrintable(question));
    QVERIFY(question.contains(QStringLiteral("ersetzt")));
    // Refusing cancels the whole set: only the two old files remain, not the three blocks without
    // a file in the way.
    const QStringList written =
        replace ? expectedFiles(QStringLiteral("ende"), kBlocks)
                : QStringList{QStringLiteral("ende02.bmp"), QStringLiteral("ende04.bmp")};
    QCOMPARE(bmpFiles(dir.path()), written);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("ende02.bmp"))) == old, !replace);
    // Replacing is asked once; the offer of the command list follows only a written set.
    QCOMPARE(editor.dialogs.confirmations.size(), replace ? 2 : 1);
}

void PictureSetTest::exportWritesTheChosenFormat_data()
{
    // Index chosen in the format list; an empty optional stands for a cancelled choice.
    QTest::addColumn<std::optional<int>>("chosen");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("BMP") << std::optional(0) << "bmp";
    QTest::newRow("PNG") << std::optional(1) << "png";
    QTest::newRow("cancelled") << std::optional<int>() << QString();
}

void PictureSetTest::exportWritesTheChosenFormat()
{
    QFETCH(std::optional<int>, chosen);
    QFETCH(QString, suffix);

    QTemporaryDir dir;
    Editor editor;
    const ForgottenFormat forgotten;
    fillFiveBlocks(editor.session);
    const QImage picture = editor.freshPicture();
    // Answers the questions about replacing files, then declines the command list.
    const auto exportAll = [&](std::deque<bool> answers) {
        editor.dialogs.folders = {dir.path()};
        editor.dialogs.texts = {QStringLiteral("ende")};
        editor.dialogs.chosenItems = {chosen};
        editor.dialogs.confirmAnswers = answers;
        menuItem(editor, "exportAllBlocksAction")->trigger();
    };

    exportAll({false});

    // The first list offered: BMP at index 0, PNG at index 1.
    QCOMPARE(editor.dialogs.itemLists.value(0),
             (QStringList{QStringLiteral("BMP (jede Version)"),
                          QStringLiteral("PNG, 8 Bit (kleinere Dateien)")}));
    const QStringList written = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // A cancelled choice writes nothing, and the test ends before the second export.
    if (!chosen) {
        QCOMPARE(written, QStringList());
        return;
    }
    QCOMPARE(written.size(), kBlocks);
    for (int block = 1; block <= kBlocks; ++block) {
        const QString file = blockPictureName(QStringLiteral("ende"), block) + u'.' + suffix;
        QCOMPARE(written.value(block - 1), file);
        const QImage image(dir.filePath(file));
        // 8-bit pictures with black at palette index 0, which the RPG Maker shows transparent.
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.color(0), qRgb(0, 0, 0));
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), pictureBlock(picture, block));
    }
    // The next export offers the format chosen last.
    exportAll({true, false});
    // offeredItems holds the preselected index of each choice: 0 on the first export, as the
    // setting was removed, then the index chosen.
    QCOMPARE(editor.dialogs.offeredItems, (QList<int>{0, *chosen}));
}

// A folder in place of the third file stops the export there and names that file in the error.
void PictureSetTest::failureNamesTheFile()
{
    QTemporaryDir dir;
    Editor editor;
    fillFiveBlocks(editor.session);
    // A folder of the name of the third picture: its file cannot be created.
    const QString blocked = dir.filePath(QStringLiteral("ende03.bmp"));
    QVERIFY(QDir().mkpath(blocked));
    editor.dialogs.folders = {dir.path()};
    editor.dialogs.texts = {QStringLiteral("ende")};
    // An entry named ende03.bmp already exists, so the replace question is asked; true lets the
    // export go on until the blocked file.
    editor.dialogs.confirmAnswers = {true};

    menuItem(editor, "exportAllBlocksAction")->trigger();

    QCOMPARE(editor.dialogs.errors.size(), 1);
    const QString error = editor.dialogs.errors.constFirst();
    QVERIFY2(error.startsWith(QStringLiteral("Datei \"%1\" kann nicht erstellt werden.")
                                  .arg(QFileInfo(blocked).absoluteFilePath())),
             qPrintable(error));
    // Blocks before the failure stay written and none after it are. bmpFiles leaves out the
    // ende03.bmp folder.
    QCOMPARE(bmpFiles(dir.path()),
             (QStringList{QStringLiteral("ende01.bmp"), QStringLiteral("ende02.bmp")}));
    // Only the question about the folder in the way; no offer after a failure.
    QCOMPARE(editor.dialogs.confirmations.size(), 1);
}

void PictureSetTest::nothingWrittenWithoutFolderOrName_data()
{
    QTest::addColumn<bool>("folderChosen");
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<int>("messages");

    QTest::newRow("folder dialog cancelled") << false << std::optional<QString>() << 0;
    QTest::newRow("name prompt cancelled") << true << std::optional<QString>() << 0;
    // A name of one space counts as empty: one message and nothing written.
    QTest::newRow("empty name") << true << std::optional(QStringLiteral(" ")) << 1;
    QTest::newRow("name with a folder") << true << std::optional(QStringLiteral("sub/ende")) << 1;
    // Both separators are refused, with one message each, even though the folder "sub" exists.
    QTest::newRow("name with a backslash")
        << true << std::optional(QStringLiteral("sub\\ende")) << 1;
}

void PictureSetTest::nothingWrittenWithoutFolderOrName()
{
    QFETCH(bool, folderChosen);
    QFETCH(std::optional<QString>, name);
    QFETCH(int, messages);

    QTemporaryDir dir;
    // A real "sub" folder, so a name with a folder part would have somewhere to write; the check
    // on it shows nothing was.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    Editor editor;
    // std::nullopt stands for a cancelled folder dialog. In that case the name prompt must never
    // appear, so no text answer is queued.
    editor.dialogs.folders = {folderChosen ? std::optional(dir.path()) : std::nullopt};
    if (folderChosen)
        editor.dialogs.texts = {name};

    menuItem(editor, "exportAllBlocksAction")->trigger();

    QCOMPARE(editor.dialogs.textPrompts.size(), folderChosen ? 1 : 0);
    QCOMPARE(editor.dialogs.messages.size(), messages);
    QCOMPARE(bmpFiles(dir.path()), QStringList());
    QCOMPARE(bmpFiles(dir.filePath(QStringLiteral("sub"))), QStringList());
    QCOMPARE(editor.dialogs.confirmations, QStringList());
}

void PictureSetTest::defaultNameIsTheCreditsFile_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("creditsFile");
    QTest::addColumn<QString>("offered");

    QTest::newRow("neither saved nor loaded") << QString() << QString() << "credits";
    // Only the last suffix is dropped: "mein Spiel.rba" offers "mein Spiel" and "sterne.v2.rba"
    // offers "sterne.v2".
    QTest::newRow("saved") << "saveButton"
                           << "mein Spiel.rba"
                           << "mein Spiel";
    QTest::newRow("saved without extension") << "saveButton"
                                             << "abspann"
                                             << "abspann";
    QTest::newRow("loaded") << "loadButton"
                            << "sterne.v2.rba"
                            << "sterne.v2";
}

void PictureSetTest::defaultNameIsTheCreditsFile()
{
    QFETCH(QString, button);
    QFETCH(QString, creditsFile);
    QFETCH(QString, offered);

    QTemporaryDir dir;
    Editor editor;
    const QString fileName = dir.filePath(creditsFile);
    if (button == QStringLiteral("saveButton")) {
        editor.dialogs.fileNames = {fileName};
        QTest::mouseClick(editor.button("saveButton"), Qt::LeftButton);
    } else if (button == QStringLiteral("loadButton")) {
        // The file to load is saved under another name first, which loading then replaces.
        const QString other = dir.filePath(QStringLiteral("anders.rba"));
        // The file dialogs consume these in order: "anders.rba" for the save, then the copied file
        // for the load.
        editor.dialogs.fileNames = {other, fileName};
        QTest::mouseClick(editor.button("saveButton"), Qt::LeftButton);
        // QFile::copy does not overwrite, which is fine in a fresh temporary folder.
        QVERIFY(QFile::copy(other, fileName));
        QTest::mouseClick(editor.button("loadButton"), Qt::LeftButton);
    }
    QCOMPARE(editor.dialogs.errors, QStringList());
    editor.dialogs.folders = {dir.path()};
    // Cancelling the name prompt ends the export. The test looks only at the default name the
    // prompt offered.
    editor.dialogs.texts = {std::nullopt};

    menuItem(editor, "exportAllBlocksAction")->trigger();

    QCOMPARE(editor.dialogs.textPrompts, QStringList{offered});
}

void PictureSetTest::offerShowsCommandsForTheWrittenFiles()
{
    QTemporaryDir dir;
    Editor editor;
    fillFiveBlocks(editor.session);
    editor.dialogs.folders = {dir.path()};
    editor.dialogs.texts = {QStringLiteral("ende")};
    editor.dialogs.confirmAnswers = {true};
    // Built before the trigger so it answers the window; the confirmation true accepts the offer
    // that opens it.
    CommandListAnswer commandList;

    menuItem(editor, "exportAllBlocksAction")->trigger();

    QVERIFY(commandList.answer.answered());
    QCOMPARE(firstLine(commandList.shown), QStringLiteral("Show Picture: 1, ende01, (160, 440)"));
    QVERIFY(commandList.shown.contains(QStringLiteral("Show Picture: 1, ende05, (160, 440)")));
    QVERIFY(!commandList.shown.contains(QStringLiteral("ende06")));
}

void PictureSetTest::commandListWindow()
{
    // Built directly from two picture names, without an editor.
    CommandListWindow window({QStringLiteral("abspann01"), QStringLiteral("abspann02")});
    window.show();
    auto *view = window.findChild<QPlainTextEdit *>(QStringLiteral("commandText"));
    // Each picture moves 400 rows per step, 440 to 40 and then 40 to -360. Picture 2 appears as
    // picture 1 leaves. The move of picture 1 that runs alongside picture 2's entry has no (W).
    const QString expected = QStringLiteral("Show Picture: 1, abspann01, (160, 440)\n"
                                            "Move Picture: 1, (160, 40), 14.0 s (W)\n"
                                            "Show Picture: 2, abspann02, (160, 440)\n"
                                            "Move Picture: 1, (160, -360), 14.0 s\n"
                                            "Move Picture: 2, (160, 40), 14.0 s (W)\n"
                                            "Move Picture: 2, (160, -360), 14.0 s (W)\n");
    // A cleared clipboard makes the comparison below prove that the copy button filled it.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("copyButton")),
                      Qt::LeftButton);

    QCOMPARE(view->toPlainText(), expected);
    QVERIFY(view->isReadOnly());
    QVERIFY(view->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    const QString note = window.findChild<QLabel *>(QStringLiteral("note"))->text();
    // Adjacent literals join into one phrase, so the list has four entries to find in the note.
    for (const char *setting : {"transparente Farbe", "Farbe 0",
                                "„Mit der Karte scrollen“ "
                                "ausschalten",
                                "keine Nachrichten"})
        QVERIFY2(note.contains(QString::fromUtf8(setting)), setting);
}

void PictureSetTest::menuItemsAfterPictureExport()
{
    Editor editor;
    QStringList names;
    for (const QAction *item : editor.control<QMenu>("previewMenu")->actions())
        names << item->objectName();

    // Object names in menu order, separator included.
    QCOMPARE(names,
             QStringLiteral("editFontsAction exportSelectedBlockAction exportAllBlocksAction "
                            "installIntoGameAction rpgMakerCommandsAction "
                            "playCreditsAction helpSeparator helpAction")
                 .split(QLatin1Char(' ')));
}

// Without an export the commands use "credits", the default name for credits never saved or
// loaded.
void PictureSetTest::menuOpensCommandList()
{
    Editor editor;
    fillFiveBlocks(editor.session);
    CommandListAnswer commandList;

    menuItem(editor, "rpgMakerCommandsAction")->trigger();

    QVERIFY(commandList.answer.answered());
    QCOMPARE(firstLine(commandList.shown),
             QStringLiteral("Show Picture: 1, credits01, (160, 440)"));
    QVERIFY(commandList.shown.contains(QStringLiteral("credits05")));
    QVERIFY(!commandList.shown.contains(QStringLiteral("credits06")));
}

void PictureSetTest::menuOpensScrollPreview()
{
    Editor editor;
    fillFiveBlocks(editor.session);
    bool playing = false;
    // isPlaying() is read while the window is shown, before close().
    const WhenShown<ScrollPreviewWindow> answer([&](ScrollPreviewWindow *window) {
        playing = window->isPlaying();
        window->close();
    });

    menuItem(editor, "playCreditsAction")->trigger();

    QVERIFY(answer.answered());
    QVERIFY(playing);
}

QTEST_MAIN(PictureSetTest)
#include "PictureSetTest.moc"
