// "Ins Spiel schreiben...": the dialog, the questions before anything is replaced, and what ends
// up in a real RPG Maker 2003 game.

#include "EditorHarness.h"
#include "GameTestSupport.h"
#include "PictureChecks.h"
#include "RealGames.h"
#include "editor/FontSettingsWindow.h"
#include "editor/GameInstallDialog.h"
#include "editor/ScrollPreviewWindow.h"
#include "export/Blocks.h"
#include "export/BmpWriter.h"
#include "export/EndingCommands.h"
#include "game/GameDatabase.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Relative path of the test game's database, resolved and checked through RealGames.
const QString kRealDatabase = QStringLiteral("databases/2003/RPG_RT.ldb");

// Gives an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the test game's database in a folder of its own.
struct Game {
    // The default argument reads the real database anew for each game; a failed write only warns,
    // and the test goes on with whatever was written.
    explicit Game(const QByteArray &database = readFile(RealGames::path(kRealDatabase)))
    {
        QFile file(path(QStringLiteral("RPG_RT.ldb")));
        if (!file.open(QIODevice::WriteOnly) || file.write(database) != database.size())
            qWarning("cannot write the game database");
    }
    // dir is a member and so is built before the constructor body runs, which lets the constructor
    // call path.
    QString path(const QString &name) const { return dir.filePath(name); }
    QByteArray database() const { return readFile(path(QStringLiteral("RPG_RT.ldb"))); }
    QStringList pictures() const
    {
        // Files in Picture sorted by name; a missing folder gives an empty list.
        return QDir(path(QStringLiteral("Picture"))).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
};

// What the dialog showed when it came up.
struct Shown {
    QString gameFolder;
    QString engine;
    QString event;
    QString pictures;
    bool writeEnabled = false;
};

// Answers the next install dialog: notes what it shows, fills in the folder (when given), then
// presses "Schreiben" or "Abbrechen".
struct DialogAnswer {
    // std::nullopt leaves the folder the dialog came up with; an empty string clears the field.
    DialogAnswer(std::optional<QString> folder, bool write)
        : answer([this, folder, write](GameInstallDialog *dialog) {
              if (folder)
                  dialog->findChild<QLineEdit *>(QStringLiteral("gameFolderEdit"))
                      ->setText(*folder);
              // Read after the folder is filled in and before any button, so the labels show what
              // the dialog made of that folder.
              shown = {dialog->findChild<QLineEdit *>(QStringLiteral("gameFolderEdit"))->text(),
                       text(dialog, "engineLabel"), text(dialog, "eventLabel"),
                       text(dialog, "picturesLabel"), button(dialog, "writeButton")->isEnabled()};
              QTest::mouseClick(button(dialog, write ? "writeButton" : "cancelButton"),
                                Qt::LeftButton);
              // When writing is disabled the click leaves the dialog open, and reject closes it so
              // install can return.
              if (dialog->isVisible())
                  dialog->reject();
          })
    {
    }
    static QString text(GameInstallDialog *dialog, const char *name)
    {
        return dialog->findChild<QLabel *>(QLatin1StringView(name))->text();
    }
    static QPushButton *button(GameInstallDialog *dialog, const char *name)
    {
        return dialog->findChild<QPushButton *>(QLatin1StringView(name));
    }

    Shown shown;
    WhenShown<GameInstallDialog> answer;
};

// The real database is read where it lies beside the source tree.
#define SKIP_WITHOUT_REAL_DATABASE()                                                               \
    do {                                                                                           \
        if (!RealGames::present(kRealDatabase))                                                    \
            QSKIP(RealGames::absenceNote(kRealDatabase).c_str());                                  \
    } while (false)

// Eight sections of one line each; writesPicturesAndEvent expects them to fill exactly three
// blocks.
void fillThreeBlocks(CreditsSession &session)
{
    QList<std::pair<QString, QStringList>> sections;
    for (int i = 0; i < 8; ++i)
        sections.append(
            {QStringLiteral("Abschnitt %1").arg(i), {QStringLiteral("Name als Rolle")}});
    addCredits(session, sections);
}

// The action opens the install dialog modally, so an answer must be armed before this is called.
void install(Editor &editor)
{
    editor.previewMenuItem("installIntoGameAction")->trigger();
}

} // namespace

class GameInstallTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void writesPicturesAndEvent();
    void secondRunAsksBeforeReplacing_data();
    void secondRunAsksBeforeReplacing();
    void gameThatCannotTakeTheCreditsIsShownNotWritten_data();
    void gameThatCannotTakeTheCreditsIsShownNotWritten();
    void cancelWritesNothing();
    void browseFillsTheFolder();
    void typingNamesKeepsTheGameAsRead_data();
    void typingNamesKeepsTheGameAsRead();
    void endingOptionsStartAtThePlainScrollAndListTheGamesFiles();
    void refusalsAreShownBesideTheirField();
    void playsTheEndingAsChosen_data();
    void playsTheEndingAsChosen();
};

void GameInstallTest::initTestCase()
{
    // The remembered game folder goes to a settings file of the tests, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Names the settings that the default QSettings reads and writes in these tests.
    QCoreApplication::setOrganizationName(QStringLiteral("AbspannwerkTest"));
}

void GameInstallTest::init()
{
    // Runs before each slot, so no remembered folder leaks from one slot into the next and
    // cancelWritesNothing can check the key stays unset.
    QSettings().clear();
}

void GameInstallTest::writesPicturesAndEvent()
{
    SKIP_WITHOUT_REAL_DATABASE();
    const Game game;
    // The database before writing, compared later with the backup.
    const QByteArray before = game.database();
    Editor editor;
    fillThreeBlocks(editor.session);
    const int blocks = editor.session.blockCount();
    QCOMPARE(blocks, 3);

    DialogAnswer answer(game.dir.path(), true);
    install(editor);
    // Drawn when the installer drew its blocks: Qt draws text above 64 pixels a little
    // differently once a further size of the same font file (the dialog's labels) has been set
    // up, so a picture drawn before the dialog may differ in a few edge pixels.
    const QImage picture = editor.freshPicture();

    QVERIFY(answer.answer.answered());
    QCOMPARE(answer.shown.engine, QStringLiteral("RPG Maker 2003 (Version 1.12)"));
    QCOMPARE(answer.shown.event, QStringLiteral("wird neu angelegt als gemeinsames Ereignis 11"));
    QCOMPARE(answer.shown.pictures, QStringLiteral("3 Bilder: credits01.bmp bis credits03.bmp"));
    QCOMPARE(editor.dialogs.messages,
             QStringList{QStringLiteral(
                 "Gemeinsames Ereignis 11 \"Abspann\" geschrieben, 3 Bilder in Picture/ gelegt. "
                 "Im Spiel mit \"Call Event\" aufrufen.\n\nDie bisherige Datenbank liegt als "
                 "RPG_RT.ldb.bak im Spielordner.")});
    // A first run replaces nothing, so no question is asked.
    QCOMPARE(editor.dialogs.confirmations, QStringList());

    const GameDatabase database = GameDatabase::open(game.dir.path());
    // After writing the game has eleven common events, the new one last.
    QCOMPARE(database.commonEvents().size(), std::size_t(11));
    QCOMPARE(database.commonEvents().back().name, QStringLiteral("Abspann"));
    // The backup holds the database byte for byte as it was before writing.
    QCOMPARE(readFile(game.path(QStringLiteral("RPG_RT.ldb.bak"))), before);
    QCOMPARE(game.pictures(),
             QStringList({QStringLiteral("credits01.bmp"), QStringLiteral("credits02.bmp"),
                          QStringLiteral("credits03.bmp")}));
    // Each picture holds its block above the next one.
    const BlockSource shown = [&picture](int block) { return pictureBlock(picture, block); };
    for (int block = 1; block <= blocks; ++block)
        QCOMPARE(readFile(game.path(QStringLiteral("Picture/credits0%1.bmp").arg(block))),
                 BmpWriter::toBytes(EndingCommands::pairPicture(shown, blocks, block)));
    // A successful write remembers the folder under spiel/ordner, which the next run offers.
    QCOMPARE(QSettings().value(QStringLiteral("spiel/ordner")).toString(), game.dir.path());
}

void GameInstallTest::secondRunAsksBeforeReplacing_data()
{
    // answers go to the questions in order: first the event, then the pictures.
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("written");

    // A no to the event ends the run before the pictures are asked about.
    QTest::newRow("keep the event") << QList<bool>{false} << 1 << false;
    QTest::newRow("keep the pictures") << QList<bool>{true, false} << 2 << false;
    // Only when both are replaced are the pictures rewritten, a message shown and a second backup
    // made.
    QTest::newRow("replace both") << QList<bool>{true, true} << 2 << true;
}

void GameInstallTest::secondRunAsksBeforeReplacing()
{
    SKIP_WITHOUT_REAL_DATABASE();
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QFETCH(bool, written);

    const Game game;
    Editor editor;
    fillThreeBlocks(editor.session);
    {
        DialogAnswer first(game.dir.path(), true);
        install(editor);
    }
    const QString firstPicture = game.path(QStringLiteral("Picture/credits01.bmp"));
    const QByteArray pictureBefore = readFile(firstPicture);
    // Cleared so the count below sees only the second run's message.
    editor.dialogs.messages.clear();
    // Other credits this time, so that replaced pictures differ from the first ones.
    editor.session.setText(editor.document.nodeAt(1), QStringLiteral("Andere als Rolle"));
    editor.dialogs.confirmAnswers.assign(answers.begin(), answers.end());

    // The folder of the first run is offered again.
    DialogAnswer second(std::nullopt, true);
    install(editor);

    QCOMPARE(second.shown.gameFolder, QDir::toNativeSeparators(game.dir.path()));
    QCOMPARE(second.shown.event,
             QStringLiteral("ersetzt das gemeinsame Ereignis 11 mit diesem Namen"));
    QVERIFY(second.shown.pictures.endsWith(
        QStringLiteral("3 davon gibt es schon im Spiel; sie werden ersetzt.")));
    QCOMPARE(editor.dialogs.confirmations.size(), questions);
    QCOMPARE(editor.dialogs.confirmations.first(),
             QStringLiteral("Das Spiel hat schon ein gemeinsames Ereignis 11 „Abspann“.\nSoll es "
                            "durch den neuen Abspann ersetzt werden?"));
    const GameDatabase database = GameDatabase::open(game.dir.path());
    // Replaced or kept, the game still has eleven common events; the event is never added twice.
    QCOMPARE(database.commonEvents().size(), std::size_t(11));
    QCOMPARE(readFile(firstPicture) != pictureBefore, written);
    QCOMPARE(editor.dialogs.messages.size(), written ? 1 : 0);
    // The first backup already exists, so a second write backs up under a name ending in .bak2.
    QCOMPARE(QFile::exists(game.path(QStringLiteral("RPG_RT.ldb.bak2"))), written);
}

void GameInstallTest::gameThatCannotTakeTheCreditsIsShownNotWritten_data()
{
    QTest::addColumn<QByteArray>("database");
    // The folder typed into the dialog, relative to the game; none when it stays empty.
    QTest::addColumn<std::optional<QString>>("folder");
    QTest::addColumn<QString>("shown");

    // An empty database file and an emptied folder field: the dialog asks for the game folder.
    QTest::newRow("no folder") << QByteArray() << std::optional<QString>()
                               << "Bitte den Ordner des Spiels wählen, in dem die Datei "
                                  "RPG_RT.ldb liegt.";
    // The first 1000 bytes of the real database, in the game's own folder.
    QTest::newRow("damaged database")
        << readFile(RealGames::path(kRealDatabase)).first(1000) << std::optional<QString>(QString())
        << "Die Spieldatenbank „RPG_RT.ldb“ ist beschädigt";
    // The folder Picture holds no database, though the game folder beside it does.
    QTest::newRow("no database") << readFile(RealGames::path(kRealDatabase))
                                 << std::optional<QString>(QStringLiteral("Picture"))
                                 << "liegt keine Spieldatenbank „RPG_RT.ldb“";
}

void GameInstallTest::gameThatCannotTakeTheCreditsIsShownNotWritten()
{
    SKIP_WITHOUT_REAL_DATABASE();
    QFETCH(QByteArray, database);
    QFETCH(std::optional<QString>, folder);
    QFETCH(QString, shown);

    const Game game(database);
    // Made beforehand so the last row has a folder to point at and pictures() lists a real, empty
    // folder.
    QDir().mkpath(game.path(QStringLiteral("Picture")));
    Editor editor;
    fillThreeBlocks(editor.session);

    // An empty relative name gives the game folder itself after cleanPath.
    DialogAnswer answer(folder ? QDir::cleanPath(game.path(*folder)) : QString(), true);
    install(editor);

    QVERIFY(answer.answer.answered());
    QVERIFY2(answer.shown.engine.contains(shown), qPrintable(answer.shown.engine));
    // Schreiben is disabled, so the click in DialogAnswer does nothing and reject closes the
    // dialog.
    QVERIFY(!answer.shown.writeEnabled);
    // The database stays byte for byte as Game wrote it, even when damaged.
    QCOMPARE(game.database(), database);
    QCOMPARE(game.pictures(), QStringList());
    QCOMPARE(editor.dialogs.messages, QStringList());
}

void GameInstallTest::cancelWritesNothing()
{
    SKIP_WITHOUT_REAL_DATABASE();
    const Game game;
    const QByteArray before = game.database();
    Editor editor;
    fillThreeBlocks(editor.session);

    DialogAnswer answer(game.dir.path(), false);
    install(editor);

    // Writing was possible, so nothing was written only because of Abbrechen; not even Picture is
    // created.
    QVERIFY(answer.shown.writeEnabled);
    QCOMPARE(game.database(), before);
    QVERIFY(!QFile::exists(game.path(QStringLiteral("Picture"))));
    QCOMPARE(editor.dialogs.messages, QStringList());
    // A cancelled run does not remember the folder.
    QVERIFY(!QSettings().contains(QStringLiteral("spiel/ordner")));
}

void GameInstallTest::browseFillsTheFolder()
{
    // A database of its own is enough here.
    const Game game(Lcf::database(Lcf::Release::Rpg2003));
    Editor editor;
    // The one folder the folder dialog answers with.
    editor.dialogs.folders = {game.dir.path()};
    QString folderShown;
    const WhenShown<GameInstallDialog> answer([&](GameInstallDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("browseButton")),
                          Qt::LeftButton);
        folderShown = dialog->findChild<QLineEdit *>(QStringLiteral("gameFolderEdit"))->text();
        dialog->reject();
    });
    install(editor);

    QCOMPARE(folderShown, QDir::toNativeSeparators(game.dir.path()));
    QCOMPARE(editor.dialogs.folderDialogs,
             QStringList{QStringLiteral("Ordner des Spiels wählen (mit RPG_RT.ldb)")});
}

void GameInstallTest::typingNamesKeepsTheGameAsRead_data()
{
    QTest::addColumn<bool>("retypeFolder");

    QTest::newRow("folder typed again") << true;
    QTest::newRow("written") << false;
}

void GameInstallTest::typingNamesKeepsTheGameAsRead()
{
    SKIP_WITHOUT_REAL_DATABASE();
    QFETCH(bool, retypeFolder);

    const Game game;
    // The first 1000 bytes of the database, written over the game while the dialog is open.
    const QByteArray damaged = game.database().first(1000);
    Editor editor;
    fillThreeBlocks(editor.session);
    Shown typed;
    Shown refolded;
    const WhenShown<GameInstallDialog> answer([&](GameInstallDialog *dialog) {
        const auto edit = [dialog](const char *name) {
            return dialog->findChild<QLineEdit *>(QLatin1StringView(name));
        };
        const auto shown = [dialog, &edit] {
            return Shown{edit("gameFolderEdit")->text(), DialogAnswer::text(dialog, "engineLabel"),
                         DialogAnswer::text(dialog, "eventLabel"),
                         DialogAnswer::text(dialog, "picturesLabel"),
                         DialogAnswer::button(dialog, "writeButton")->isEnabled()};
        };
        edit("gameFolderEdit")->setText(game.dir.path());
        // The game changes on the disk while the user types the names.
        QFile file(game.path(QStringLiteral("RPG_RT.ldb")));
        if (!file.open(QIODevice::WriteOnly) || file.write(damaged) != damaged.size())
            qWarning("cannot damage the game database");
        file.close();
        // Cleared first, since keyClicks adds to the text already there.
        edit("eventNameEdit")->clear();
        QTest::keyClicks(edit("eventNameEdit"), QStringLiteral("Test CE"));
        // Appended to the picture base, giving creditsx01.bmp and on.
        QTest::keyClicks(edit("pictureBaseEdit"), QStringLiteral("x"));
        // Read after the damage: typing the names must not read the database again.
        typed = shown();
        if (retypeFolder) {
            // A trailing slash changes the folder text while naming the same folder, so the
            // database is read again and the damage found.
            QTest::keyClicks(edit("gameFolderEdit"), QStringLiteral("/"));
            refolded = shown();
        } else {
            // Schreiben reads the database again before writing and reports the damage as an
            // error.
            QTest::mouseClick(DialogAnswer::button(dialog, "writeButton"), Qt::LeftButton);
        }
        if (dialog->isVisible())
            dialog->reject();
    });

    install(editor);

    QVERIFY(answer.answered());
    QCOMPARE(typed.engine, QStringLiteral("RPG Maker 2003 (Version 1.12)"));
    QCOMPARE(typed.event, QStringLiteral("ersetzt das gemeinsame Ereignis 6 mit diesem Namen"));
    QCOMPARE(typed.pictures, QStringLiteral("3 Bilder: creditsx01.bmp bis creditsx03.bmp"));
    QVERIFY(typed.writeEnabled);
    const QString damage = QStringLiteral("Die Spieldatenbank „RPG_RT.ldb“ ist beschädigt");
    if (retypeFolder) {
        QVERIFY2(refolded.engine.startsWith(damage), qPrintable(refolded.engine));
        QVERIFY(!refolded.writeEnabled);
        // Damage found while typing shows in the label only, not as an error message.
        QCOMPARE(editor.dialogs.errors, QStringList());
    } else {
        // Read again before writing, the damage is found and nothing is written.
        QCOMPARE(editor.dialogs.errors.size(), 1);
        QVERIFY2(editor.dialogs.errors.constFirst().startsWith(damage),
                 qPrintable(editor.dialogs.errors.constFirst()));
    }
    // Nothing was written over the damaged database.
    QCOMPARE(game.database(), damaged);
    QCOMPARE(game.pictures(), QStringList());
    QCOMPARE(editor.dialogs.messages, QStringList());
}

void GameInstallTest::endingOptionsStartAtThePlainScrollAndListTheGamesFiles()
{
    // A database of its own is enough here.
    const Game game(Lcf::database(Lcf::Release::Rpg2003));
    // Empty files with different extensions in Picture and Music, to fill the background and music
    // lists.
    for (const char *file :
         {"Picture/Sterne.png", "Picture/Wolken.bmp", "Music/Abschied.mid", "Music/Fanfare.ogg"}) {
        QDir().mkpath(QFileInfo(game.path(QString::fromLatin1(file))).path());
        // Opening for writing creates the file; the temporary QFile closes it at the end of the
        // statement.
        QFile(game.path(QString::fromLatin1(file))).open(QIODevice::WriteOnly);
    }
    Editor editor;
    fillThreeBlocks(editor.session);
    QStringList defaults;
    QStringList backgrounds;
    QStringList music;
    QString numbers;
    QString pixelSpeed;
    const WhenShown<GameInstallDialog> answer([&](GameInstallDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("gameFolderEdit"))->setText(game.dir.path());
        const auto spinText = [dialog](const char *name) {
            return dialog->findChild<QAbstractSpinBox *>(QLatin1StringView(name))->text();
        };
        const auto combo = [dialog](const char *name) {
            return dialog->findChild<QComboBox *>(QLatin1StringView(name));
        };
        const auto entries = [](QComboBox *box) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            return items;
        };
        // Read before any option changes, so these are the defaults of a fresh dialog.
        defaults = {spinText("speedSpin"),
                    spinText("firstPictureSpin"),
                    spinText("secondPictureSpin"),
                    spinText("backgroundPictureSpin"),
                    spinText("holdSpin"),
                    combo("lastBlockChoice")->currentText(),
                    combo("backgroundChoice")->currentText(),
                    combo("musicChoice")->currentText(),
                    combo("endChoice")->currentText(),
                    combo("formatChoice")->currentText()};
        backgrounds = entries(combo("backgroundChoice"));
        music = entries(combo("musicChoice"));
        numbers = DialogAnswer::text(dialog, "pictureNumbersLabel");
        // Also read at the default speed: 400 / 14 = 28.57, shown with one decimal as 28.6.
        pixelSpeed = DialogAnswer::text(dialog, "pixelSpeedLabel");
        // The chosen options go into the game.
        combo("backgroundChoice")->setCurrentText(QStringLiteral("Sterne"));
        combo("musicChoice")->setCurrentText(QStringLiteral("Fanfare"));
        // These choices make the credits pictures come out as .png, as the listing below shows.
        combo("endChoice")->setCurrentIndex(2);
        combo("formatChoice")->setCurrentIndex(1);
        QTest::mouseClick(DialogAnswer::button(dialog, "writeButton"), Qt::LeftButton);
    });
    install(editor);

    QVERIFY(answer.answered());
    QCOMPARE(
        defaults,
        QStringList({QStringLiteral("14.0 s"), QStringLiteral("automatisch"),
                     QStringLiteral("automatisch"), QStringLiteral("automatisch"),
                     QStringLiteral("nicht anhalten"), QStringLiteral("danach hinauslaufen lassen"),
                     QStringLiteral("die Karte (wie bisher)"),
                     QStringLiteral("die laufende Musik behalten"),
                     QStringLiteral("zurück zum Aufrufer"), QStringLiteral("BMP (jede Version)")}));
    // Two fixed entries come first, then the game's pictures by name without extension.
    QCOMPARE(backgrounds,
             QStringList({QStringLiteral("die Karte (wie bisher)"), QStringLiteral("Schwarz"),
                          QStringLiteral("Sterne"), QStringLiteral("Wolken")}));
    QCOMPARE(music, QStringList({QStringLiteral("die laufende Musik behalten"),
                                 QStringLiteral("Abschied"), QStringLiteral("Fanfare")}));
    QCOMPARE(numbers, QStringLiteral("Bilder 1 und 2: im Spiel sonst nicht benutzt"));
    // 400 pixels in 14 seconds.
    QCOMPARE(pixelSpeed, QStringLiteral("= 28.6 Pixel je Sekunde"));
    // The game's own pictures stay and the credits pictures are added beside them.
    QCOMPARE(game.pictures(),
             QStringList({QStringLiteral("Sterne.png"), QStringLiteral("Wolken.bmp"),
                          QStringLiteral("credits01.png"), QStringLiteral("credits02.png"),
                          QStringLiteral("credits03.png")}));
    const GameDatabase database = GameDatabase::open(game.dir.path());
    // Background and music first, four moves and two hand-overs of the three blocks, the fade,
    // both pictures erased, Game Over.
    QCOMPARE(database.commonEvents().back().commandCount, 15);
}

void GameInstallTest::refusalsAreShownBesideTheirField()
{
    // A database of its own is enough here.
    const Game game(Lcf::database(Lcf::Release::Rpg2003));
    Editor editor;
    fillThreeBlocks(editor.session);
    QStringList shown;
    const WhenShown<GameInstallDialog> answer([&](GameInstallDialog *dialog) {
        const auto edit = [dialog](const char *name) {
            return dialog->findChild<QLineEdit *>(QLatin1StringView(name));
        };
        // Joins the four labels with '|', so an empty label shows as two bars side by side.
        const auto labels = [dialog] {
            QStringList texts;
            for (const char *name :
                 {"engineLabel", "eventLabel", "picturesLabel", "pictureNumbersLabel"})
                texts << DialogAnswer::text(dialog, name);
            return texts.join(QLatin1Char('|'));
        };
        edit("gameFolderEdit")->setText(game.dir.path());
        // A name with a character the game's code page cannot hold, refused in the event label.
        edit("eventNameEdit")->setText(QStringLiteral("Ende ✓"));
        shown << labels();
        // A valid name again, so the second reading shows only the refused picture numbers.
        edit("eventNameEdit")->setText(QStringLiteral("Abspann"));
        dialog->findChild<QSpinBox *>(QStringLiteral("firstPictureSpin"))->setValue(3);
        dialog->findChild<QSpinBox *>(QStringLiteral("secondPictureSpin"))->setValue(3);
        shown << labels();
        dialog->reject();
    });
    install(editor);

    QVERIFY(answer.answered());
    // Each refusal stands only in the label of its own field, while the engine label keeps what
    // was read.
    QCOMPARE(shown,
             QStringList({QStringLiteral("RPG Maker 2003|Der Name des Ereignisses "
                                         "„Ende ✓“ enthält das Zeichen „✓“ (U+2713), das die "
                                         "Codepage des Spiels (Windows-1252) nicht darstellen "
                                         "kann.||"),
                          QStringLiteral("RPG Maker 2003|||Die beiden Bilder des "
                                         "Abspanns brauchen verschiedene Nummern, nicht zweimal "
                                         "3.")}));
}

void GameInstallTest::playsTheEndingAsChosen_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QRgb>("shown");

    // The colour expected at the screen's centre in the first frame: black for the map and for
    // Schwarz, the picture's blue for Sterne.
    QTest::newRow("the map") << "die Karte (wie bisher)" << qRgb(0, 0, 0);
    QTest::newRow("black") << "Schwarz" << qRgb(0, 0, 0);
    QTest::newRow("a picture of the game") << "Sterne" << qRgb(0, 0, 200);
}

// "Abspielen..." plays the ending with the options as they stand: three blocks at 5 s a block
// take 20 s, over the game's picture where it is chosen.
void GameInstallTest::playsTheEndingAsChosen()
{
    QFETCH(QString, background);
    QFETCH(QRgb, shown);

    const Game game(Lcf::database(Lcf::Release::Rpg2003));
    QDir().mkpath(game.path(QStringLiteral("Picture")));
    // Smaller than the screen: the runtime centres it and leaves the rest black.
    QImage stars(300, 200, QImage::Format_RGB32);
    stars.fill(qRgb(0, 0, 200));
    QVERIFY(stars.save(game.path(QStringLiteral("Picture/Sterne.png"))));
    Editor editor;
    fillThreeBlocks(editor.session);
    QString time;
    QImage screen;
    const WhenShown<GameInstallDialog> answer([&](GameInstallDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("gameFolderEdit"))->setText(game.dir.path());
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("speedSpin"))->setValue(5.0);
        dialog->findChild<QComboBox *>(QStringLiteral("backgroundChoice"))
            ->setCurrentText(background);
        // Armed inside the dialog's answer and before the click, since Abspielen opens the preview
        // window modally.
        const WhenShown<ScrollPreviewWindow> play([&](ScrollPreviewWindow *window) {
            time = window->findChild<QLabel *>(QStringLiteral("timeLabel"))->text();
            screen = window->findChild<QLabel *>(QStringLiteral("screen"))
                         ->pixmap()
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
            // Closing the preview returns control to the dialog's answer.
            window->reject();
        });
        QTest::mouseClick(DialogAnswer::button(dialog, "playButton"), Qt::LeftButton);
        QVERIFY(play.answered());
        // The dialog is cancelled, so nothing is installed.
        QTest::mouseClick(DialogAnswer::button(dialog, "cancelButton"), Qt::LeftButton);
    });
    install(editor);

    QVERIFY(answer.answered());
    QVERIFY2(time.endsWith(QStringLiteral(" / 0:20")), qPrintable(time));
    // The credits start below the screen: the first frame shows what lies behind them, the
    // picture in the middle and black at the edges.
    QCOMPARE(screen.pixel(screen.width() / 2, screen.height() / 2), shown);
    // Near the corner the centred picture does not reach, so the frame is black there.
    QCOMPARE(screen.pixel(2, 2), qRgb(0, 0, 0));
    // Playing writes no credits pictures into the game.
    QVERIFY(game.pictures() == QStringList{QStringLiteral("Sterne.png")});
}

QTEST_MAIN(GameInstallTest)
#include "GameInstallTest.moc"
