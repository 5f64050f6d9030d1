/*
 * Checks that CreditsInstaller writes an ending into an RPG Maker game folder and refuses bad
 * input before it touches anything. A successful install writes one BMP per block into the game's
 * picture folder, copies RPG_RT.ldb to a numbered backup, and adds or replaces a common event
 * whose commands match EndingCommands in the detected engine's parameter layout. Each refusal case
 * snapshots the folder with Game::files() first and compares it afterwards, to prove that nothing
 * was written. These cases cover damaged databases, bad names, missing folders, wrong block sizes,
 * write protection, a full disk and picture numbers the engine cannot show. The check() and
 * PictureUsage tests cover the report that comes before an install: which event and pictures would
 * be replaced, which numbers the game already uses and which are free.
 */
#include "game/CreditsInstaller.h"

#include "export/Blocks.h"
#include "export/BmpWriter.h"
#include "export/PictureCommands.h"
#include "game/GameDatabase.h"
#include "game/GameDatabaseError.h"
#include "game/PictureUsage.h"

#include "FileTestSupport.h"
#include "GameTestSupport.h"
#include "RealGames.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// The database name, used both to build paths and to spell the file name in expected messages.
const QString kDatabase = QStringLiteral("RPG_RT.ldb");

// Block n has n white lines on black, so that every picture differs.
QImage numberedBlock(int block)
{
    // Block 0 would be plain black; block 3 gets rows 0 to 2 white, so each block number gives
    // different bytes and a picture written for the wrong block is caught.
    QImage image(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < block; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), kBlockWidth, qRgb(255, 255, 255));
    return image;
}

// A game folder with a database, open to other users so that an unprivileged scope meets only
// the permissions a test sets.
struct Game {
    explicit Game(const QByteArray &database)
    {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther);
        // The database is written only after the permissions are set, into a folder that
        // QTemporaryDir removes when the Game is destroyed.
        writeFile(path(kDatabase), database);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QByteArray database() const { return fileContent(path(kDatabase)); }
    // Every file below the folder with its content.
    std::map<QString, QByteArray> files() const
    {
        std::map<QString, QByteArray> files;
        // Hidden files are included and subfolders are walked, so backups and Picture/ contents
        // count too. Keys are relative paths in a sorted map, so two snapshots compare equal
        // exactly when the same files hold the same bytes.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files[QDir(dir.path()).relativeFilePath(file)] = fileContent(file);
        }
        return files;
    }
    // Defaults match the names that most tests expect: event "Abspann" and picture base "abspann".
    // The brace order is folder, event name, picture base, block count, with the options left at
    // their defaults.
    CreditsInstallation installation(int blocks,
                                     const QString &eventName = QStringLiteral("Abspann"),
                                     const QString &base = QStringLiteral("abspann")) const
    {
        return {dir.path(), eventName, base, blocks};
    }
    InstallationResult install(int blocks,
                               const QString &eventName = QStringLiteral("Abspann")) const
    {
        // Passing numberedBlock as the block source makes every written picture predictable, so
        // tests can rebuild the expected bytes.
        return CreditsInstaller::install(installation(blocks, eventName), numberedBlock);
    }
    QTemporaryDir dir;
};

// Turns an expected refusal into its message text. The result is empty when the operation
// succeeds, and any exception other than AbspannwerkError escapes and fails the test.
QString refusal(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const AbspannwerkError &error) {
        return error.message();
    }
    return QString();
}

// The number of parameters each command kind carries in one engine's layout. Asserting these
// counts lets the checks below index the parameters without running past the end.
struct Layout {
    qsizetype show;
    qsizetype move;
    qsizetype erase;
    qsizetype wait;
};

Layout layoutOf(GameEngine engine)
{
    // The Rpg2003Layout112 layout has longer show, move and erase commands than the two older
    // layouts. Rpg2003 differs from Rpg2000 by one parameter more for show, move and wait.
    switch (engine) {
    case GameEngine::Rpg2000:
        return {14, 16, 1, 1};
    case GameEngine::Rpg2003:
        return {15, 17, 1, 2};
    case GameEngine::Rpg2003Layout112:
        return {30, 22, 3, 2};
    }
    // Only reached for a value outside the three listed engines; every count is then zero, so the
    // size assertions fail.
    return {};
}

// The event's commands say what the ending's command list says, in the engine's layout, as its
// event editor writes them.
void expectEndingCommands(const std::vector<EventCommand> &commands, int blocks, GameEngine engine,
                          const ScrollOptions &options = {})
{
    // The reference list comes from the same EndingCommands builder the installer uses, fed with
    // the block picture names for the "abspann" base. The test therefore checks the encoding into
    // event commands, not the choice of commands.
    const std::vector<PictureCommand> list = EndingCommands::commands(
        blockPictureNames(QStringLiteral("abspann"), blocks), options, QStringLiteral("abspann"));
    const Layout layout = layoutOf(engine);
    // Asserting rather than expecting stops the loop before it indexes past the end of the shorter
    // list.
    ASSERT_EQ(commands.size(), list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        SCOPED_TRACE(index);
        const PictureCommand &expected = list[index];
        const EventCommand &command = commands[index];
        const std::vector<qint32> &p = command.parameters;
        EXPECT_EQ(command.indent, 0u);
        using Kind = PictureCommand::Kind;
        switch (expected.kind) {
        case Kind::Show:
        case Kind::Move: {
            const bool show = expected.kind == Kind::Show;
            ASSERT_EQ(command.code, show ? 11110u : 11120u);
            // The parameter count is asserted before any parameter is read. Rpg2000's 14-parameter
            // show still has index 12, and its 16-parameter move still has indices 14 and 15.
            ASSERT_EQ(qsizetype(p.size()), show ? layout.show : layout.move);
            EXPECT_EQ(command.string, show ? expected.fileName.toLatin1() : QByteArray());
            if (show) {
                EXPECT_EQ(p[7], expected.transparent ? 1 : 0); // transparent colour
            } else {
                // For a move, p[14] must equal the command's tenths and p[15] must be 1.
                EXPECT_EQ((std::vector<qint32>{p[14], p[15]}),
                          (std::vector<qint32>{expected.tenths, 1}));
            }
            // These nine indices are checked for show and move alike: picture number, a zero, x
            // and y, then the fixed values 100, 0, 100, 100 and 0.
            EXPECT_EQ(
                (std::vector<qint32>{p[0], p[1], p[2], p[3], p[5], p[6], p[8], p[11], p[12]}),
                (std::vector<qint32>{expected.pictureNumber, 0, expected.x, expected.y, 100, 0,
                                     100, 100, 0}));
            // Only the 30-parameter show of the 1.12 layout reaches indices 27 and 29.
            if (engine == GameEngine::Rpg2003Layout112 && show) {
                EXPECT_EQ((std::vector<qint32>{p[27], p[29]}), (std::vector<qint32>{7, 97}));
            }
            break;
        }
        case Kind::Erase:
            EXPECT_EQ(command.code, 11130u);
            ASSERT_EQ(qsizetype(p.size()), layout.erase);
            EXPECT_EQ(p[0], expected.pictureNumber);
            // Only the 1.12 layout's erase has three parameters; the shorter layouts carry the
            // picture number alone.
            if (layout.erase == 3) {
                EXPECT_EQ((std::vector<qint32>{p[1], p[2]}),
                          (std::vector<qint32>{0, expected.pictureNumber})); // one picture
            }
            break;
        case Kind::Wait:
            EXPECT_EQ(command.code, 11410u);
            ASSERT_EQ(qsizetype(p.size()), layout.wait);
            EXPECT_EQ(p[0], expected.tenths);
            if (layout.wait == 2) {
                EXPECT_EQ(p[1], 0); // a time, not a key press
            }
            break;
        case Kind::PlayMusic:
            EXPECT_EQ(command.code, 11510u);
            EXPECT_EQ(command.string, expected.fileName.toLatin1());
            EXPECT_EQ(p, (std::vector<qint32>{0, 100, 100, 50}));
            break;
        case Kind::FadeOutMusic:
            EXPECT_EQ(command.code, 11520u);
            // The fade parameter is the tenths times 100, so an expected 30 tenths must appear as
            // 3000.
            EXPECT_EQ(p, std::vector<qint32>{expected.tenths * 100});
            break;
        case Kind::GameOver:
            EXPECT_EQ(command.code, 12420u);
            EXPECT_TRUE(p.empty());
            break;
        case Kind::ReturnToTitle:
            EXPECT_EQ(command.code, 12510u);
            EXPECT_TRUE(p.empty());
            break;
        }
    }
}

// Everything but the common events is byte for byte as it was, and so is every common event
// but the one with id.
void expectOnlyEventChanged(const QByteArray &before, const QByteArray &after, int id)
{
    // The rewritten file must still begin with the LCF header.
    EXPECT_TRUE(after.startsWith(Lcf::kHeader));
    std::map<quint32, QByteArray> oldChunks = Lcf::topLevelChunks(before);
    std::map<quint32, QByteArray> newChunks = Lcf::topLevelChunks(after);
    // Block 0x19 holds the common events, as the refusal messages below name it. It is removed
    // from both maps so that every other top-level block must match byte for byte.
    oldChunks.erase(0x19);
    newChunks.erase(0x19);
    EXPECT_EQ(newChunks, oldChunks);
    std::vector<QByteArray> oldEvents = Lcf::commonEventRecords(GameDatabase::fromBytes(before));
    std::vector<QByteArray> newEvents = Lcf::commonEventRecords(GameDatabase::fromBytes(after));
    ASSERT_GE(newEvents.size(), std::size_t(id - 1));
    // The record at position id - 1 of the new list is the installed one. It is dropped from the
    // old list only if that position existed there, which happens when the event was replaced
    // rather than appended.
    newEvents.erase(newEvents.begin() + (id - 1));
    if (std::size_t(id) <= oldEvents.size())
        oldEvents.erase(oldEvents.begin() + (id - 1));
    EXPECT_EQ(newEvents, oldEvents);
}

struct EngineCase {
    const char *name;
    QByteArray database;
    GameEngine engine;
    int blocks;
};

void expectInstalled(const EngineCase &c)
{
    SCOPED_TRACE(c.name);
    const Game game(c.database);
    // The fixture's common event count; an appended event must get id count + 1.
    const int count = int(GameDatabase::fromBytes(c.database).commonEvents().size());

    const InstallationResult result = game.install(c.blocks);

    EXPECT_EQ(result.engine, c.engine);
    EXPECT_EQ(result.eventId, count + 1);
    EXPECT_EQ(result.eventName, QStringLiteral("Abspann"));
    // A first install into a folder without a backup names it plain ".bak"; its content must be
    // the untouched input database.
    EXPECT_EQ(result.backup, QStringLiteral("RPG_RT.ldb.bak"));
    EXPECT_EQ(fileContent(game.path(result.backup)), c.database);
    QStringList pictures;
    for (int block = 1; block <= c.blocks; ++block) {
        // Picture names carry the block number padded to two digits, so block 3 of base "abspann"
        // becomes Picture/abspann03.bmp.
        pictures << QStringLiteral("Picture/abspann%1.bmp").arg(block, 2, 10, QLatin1Char('0'));
        // Each file must be exactly the BMP encoding of EndingCommands::pairPicture for that
        // block, built with the same block source.
        EXPECT_EQ(fileContent(game.path(pictures.back())),
                  BmpWriter::toBytes(EndingCommands::pairPicture(numberedBlock, c.blocks, block)));
    }
    EXPECT_EQ(result.pictures, pictures);

    const GameDatabase written = GameDatabase::fromBytes(game.database());
    ASSERT_EQ(written.commonEvents().size(), std::size_t(count + 1));
    const CommonEventInfo &event = written.commonEvents().back();
    EXPECT_EQ(event.name, QStringLiteral("Abspann"));
    EXPECT_EQ(event.trigger, 5);
    expectOnlyEventChanged(c.database, game.database(), count + 1);
    // With no options given, the default ScrollOptions must produce the event's commands.
    expectEndingCommands(Lcf::commonEventCommands(written, count + 1), c.blocks, c.engine);
}

} // namespace

TEST(CreditsInstallerTest, WritesPicturesBackupAndEventForEachEngine)
{
    // The 1.12 layout is recognised from a database that already contains a show-picture command
    // in that layout, supplied here by Lcf::showPicture112().
    const EngineCase cases[] = {
        {"2000", Lcf::database(Lcf::Release::Rpg2000), GameEngine::Rpg2000, 3},
        {"2003", Lcf::database(Lcf::Release::Rpg2003), GameEngine::Rpg2003, 2},
        {"2003 1.12", Lcf::database(Lcf::Release::Rpg2003, {Lcf::showPicture112()}),
         GameEngine::Rpg2003Layout112, 1},
    };
    for (const EngineCase &c : cases)
        expectInstalled(c);
}

TEST(CreditsInstallerTest, WritesIntoRealDatabases)
{
    // Skips the test when the real game data is not available.
    REQUIRE_REAL_GAME_DATA("databases");
    // The real 2003 and maniac databases are both expected to be detected as the 1.12 layout.
    const EngineCase cases[] = {
        {"real 2000", RealGames::database(QStringLiteral("2000")), GameEngine::Rpg2000, 2},
        {"real 2003", RealGames::database(QStringLiteral("2003")), GameEngine::Rpg2003Layout112,
         4},
        {"real maniac", RealGames::database(QStringLiteral("maniac")),
         GameEngine::Rpg2003Layout112, 3},
    };
    for (const EngineCase &c : cases) {
        // An empty result means the real database could not be read, so the case is stopped before
        // it produces misleading failures.
        ASSERT_FALSE(c.database.isEmpty()) << c.name;
        expectInstalled(c);
    }
}

TEST(CreditsInstallerTest, SameNameReplacesTheEventInPlace)
{
    REQUIRE_REAL_GAME_DATA("databases/2003/RPG_RT.ldb");
    const Game game(RealGames::database(QStringLiteral("2003")));
    // The real 2003 database has ten common events, so a new "Abspann" event is appended as 11.
    EXPECT_EQ(game.install(3).eventId, 11);
    const QByteArray first = game.database();

    const InstallationResult shorter = game.install(1);
    EXPECT_EQ(shorter.eventId, 11);
    // An existing .bak is not overwritten; the next backup is .bak2 and holds the database as the
    // first install left it.
    EXPECT_EQ(shorter.backup, QStringLiteral("RPG_RT.ldb.bak2"));
    EXPECT_EQ(fileContent(game.path(shorter.backup)), first);
    EXPECT_EQ(GameDatabase::fromBytes(game.database()).commonEvents().size(), 11u);
    expectOnlyEventChanged(first, game.database(), 11);
    expectEndingCommands(Lcf::commonEventCommands(GameDatabase::fromBytes(game.database()), 11), 1,
                         GameEngine::Rpg2003Layout112);

    // The same credits again give the same database.
    game.install(3);
    // Installing three blocks again after one reproduces the first result byte for byte, so
    // shrinking the event leaves nothing behind.
    EXPECT_EQ(game.database(), first);

    // A new name appends event 12. The name "Test CE" matches the game's own event 6, which is
    // then replaced in place, and the count stays at 12.
    EXPECT_EQ(game.install(2, QStringLiteral("Zweiter Abspann")).eventId, 12);
    const QByteArray twelve = game.database();
    EXPECT_EQ(game.install(2, QStringLiteral("Test CE")).eventId, 6);
    EXPECT_EQ(GameDatabase::fromBytes(game.database()).commonEvents().size(), 12u);
    expectOnlyEventChanged(twelve, game.database(), 6);
}

TEST(CreditsInstallerTest, DamagedDatabaseIsRefusedAndNothingWritten)
{
    // The damaged inputs are built by editing a good 2003 fixture whose common event list is
    // exactly the "Intro" event followed by an empty event 2.
    const QByteArray good = Lcf::database(Lcf::Release::Rpg2003);
    const QByteArray intro = Lcf::commonEvent(
        1, "Intro", 5, {Lcf::command(10110, {}, "Hallo"), Lcf::command(11410, {10})});
    const QByteArray empty = Lcf::emptyCommonEvent(2);
    const QByteArray eventChunk = Lcf::chunk(0x19, Lcf::list({intro, empty}));
    // The replacements below only change the bytes if the chunk appears verbatim, so its presence
    // is asserted first.
    ASSERT_TRUE(good.contains(eventChunk));
    auto replaced = [&good](const QByteArray &from, const QByteArray &to) {
        return QByteArray(good).replace(from, to);
    };
    auto withEvents = [&](const QByteArray &list) {
        return replaced(eventChunk, Lcf::chunk(0x19, list));
    };
    QByteArray unended = Lcf::commonEvent(1, "Intro", 5, {Lcf::command(10110, {}, "Hallo")});
    // Alters a run of five zero bytes in the single-command event so that its command list is
    // reported as broken.
    unended.replace(raw("\x00\x00\x00\x00\x00"), raw("\x00\x00\x00\x01\x00"));
    const QByteArray systemChunk = Lcf::chunk(
        0x16, Lcf::fields({Lcf::chunk(0x0A, Lcf::number(2003)), Lcf::chunk(0x0B, Lcf::number(1)),
                           Lcf::chunk(0x15, "Title")}));
    // Same guard for the system data block, which the missing-field and missing-block cases
    // replace.
    ASSERT_TRUE(good.contains(systemChunk));
    // A troop whose page command chunk holds two zero bytes; the Rpg2000 case below must reject it
    // as a broken command list.
    const QByteArray brokenTroops = Lcf::list({Lcf::record(
        1, {Lcf::chunk(0x0B, Lcf::list({Lcf::record(1, {Lcf::chunk(0x0C, raw("\x00\x00"))})}))})});

    // Each case pairs the bytes with the start of the reason expected after the fixed "beschädigt"
    // prefix. Reasons that end at "bei Byte" leave the exact offset open.
    const std::pair<QByteArray, const char *> cases[] = {
        {raw(""), "sie beginnt nicht mit der Kennung „LcfDataBase“"},
        {raw("\x0ALcfMapUnit\x00"), "sie beginnt nicht mit der Kennung „LcfDataBase“"},
        {good.first(good.size() - 3), "der Block 0x1E bei Byte"},
        {good + raw("\x00"), "bei Byte"},
        {good + raw("\x20\x05\x01"), "der Block 0x20 bei Byte"},
        {good + raw("\x20\x81"), "die Zahl bei Byte"},
        {good + raw("\x90\x80\x80\x80\x00\x00"), "die Zahl bei Byte"},
        {good + Lcf::chunk(0x19, Lcf::list({})), "der Block 0x19 kommt bei Byte"},
        {replaced(systemChunk, Lcf::chunk(0x16, Lcf::chunk(0x0A, Lcf::number(2003)))),
         "die Felder ab Byte"},
        {replaced(systemChunk, {}), "der Block 0x16 (Systemdaten) fehlt"},
        {replaced(eventChunk, {}), "der Block 0x19 (gemeinsame Ereignisse) fehlt"},
        {withEvents(Lcf::number(3) + intro + empty), "die Liste bei Byte"},
        {withEvents(Lcf::number(1) + intro + empty), "nach den 1 Einträgen der Liste bei Byte"},
        {withEvents(Lcf::list({empty})), "das 1. gemeinsame Ereignis trägt die Nummer 2 statt 1"},
        {withEvents(Lcf::list({Lcf::record(
             1, {Lcf::chunk(0x15, Lcf::number(5)), Lcf::chunk(0x16, QByteArray(4, '\0'))})})),
         "beim gemeinsamen Ereignis 1 stimmt die angegebene Länge der Befehle (5 Bytes) nicht"},
        {withEvents(Lcf::list({unended})), "die Befehlsliste ab Byte"},
        {withEvents(Lcf::list({Lcf::record(1, {Lcf::chunk(0x16, raw("\x81\x00\x00\x05"
                                                                    "ab"))})})),
         "bei Byte"},
        {Lcf::database(Lcf::Release::Rpg2000, {}, brokenTroops), "die Befehlsliste ab Byte"},
    };
    for (const auto &[bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        // A fresh folder for every case, so a write left over from one case cannot hide a write in
        // the next.
        const Game game(bytes);
        const std::map<QString, QByteArray> before = game.files();
        const QString message = refusal([&game] { game.install(2); });
        EXPECT_TRUE(message.startsWith(QStringLiteral("Die Spieldatenbank „RPG_RT.ldb“ ist "
                                                      "beschädigt: ") +
                                       QString::fromUtf8(reason)))
            << message.toStdString();
        // The tree must be identical after the refusal: no picture, no backup and no changed
        // database.
        EXPECT_EQ(game.files(), before);
    }
}

TEST(CreditsInstallerTest, CutRealDatabaseIsRefused)
{
    REQUIRE_REAL_GAME_DATA("databases/2003/RPG_RT.ldb");
    // Cutting the file at 200000 bytes breaks block 0x13 at offset 77734. The 122262 remaining
    // bytes are 200000 − 77734 minus the four bytes of that block's id and length.
    const Game game(RealGames::database(QStringLiteral("2003")).first(200000));
    const std::map<QString, QByteArray> before = game.files();
    EXPECT_EQ(refusal([&game] { game.install(2); }),
              QStringLiteral("Die Spieldatenbank „RPG_RT.ldb“ ist beschädigt: der Block 0x13 bei "
                             "Byte 77734 ist 273631 Bytes lang, es bleiben aber nur 122262"));
    EXPECT_EQ(game.files(), before);
}

TEST(CreditsInstallerTest, RefusesNamesAndFoldersBeforeWriting)
{
    const Game game(Lcf::database(Lcf::Release::Rpg2003));
    const QString folder = game.dir.path();
    // An existing folder without a database, for the "no game database here" refusal.
    const QString noGame = game.path(QStringLiteral("Picture"));
    QDir().mkpath(noGame);
    struct Case {
        CreditsInstallation installation;
        QString message;
        BlockSource block = numberedBlock;
    };
    const std::vector<Case> cases = {
        {{folder, QStringLiteral("Ende ✓"), QStringLiteral("abspann"), 2},
         QStringLiteral("Der Name des Ereignisses „Ende ✓“ enthält das Zeichen „✓“ (U+2713), das "
                        "die Codepage des Spiels (Windows-1252) nicht darstellen kann")},
        {{folder, QStringLiteral("Abspann"), QStringLiteral("abspann→"), 2},
         QStringLiteral("Der Bildname „abspann→01“ enthält das Zeichen „→“ (U+2192), das die "
                        "Codepage des Spiels (Windows-1252) nicht darstellen kann")},
        {{folder, QStringLiteral("Abspann"), QStringLiteral("Ab😀"), 2},
         QStringLiteral("Der Bildname „Ab😀01“ enthält das Zeichen „😀“ (U+1F600), das die "
                        "Codepage des Spiels (Windows-1252) nicht darstellen kann")},
        {{folder, QStringLiteral("Abspann"), QStringLiteral("../abspann"), 2},
         QStringLiteral("Der Bildname „../abspann“ ist kein gültiger Dateiname: er darf keine "
                        "Steuerzeichen und keines der Zeichen \\/:*?\"<>| enthalten")},
        {{folder, QStringLiteral("Abspann"), QStringLiteral("a\tb"), 2},
         QStringLiteral("Der Bildname „a\tb“ ist kein gültiger Dateiname: er darf keine "
                        "Steuerzeichen und keines der Zeichen \\/:*?\"<>| enthalten")},
        {{folder, QString(), QStringLiteral("abspann"), 2},
         QStringLiteral("Der Name des Ereignisses ist leer")},
        {{folder, QStringLiteral("Abspann"), QString(), 2},
         QStringLiteral("Der Bildname ist leer")},
        {{folder, QStringLiteral("Abspann"), QStringLiteral("abspann"), 0},
         QStringLiteral("Der Abspann hat keine Blöcke, es gibt nichts zu schreiben")},
        {{noGame, QStringLiteral("Abspann"), QStringLiteral("abspann"), 2},
         QStringLiteral("Im Ordner „%1“ liegt keine Spieldatenbank „RPG_RT.ldb“. Bitte den Ordner "
                        "des Spiels wählen, in dem RPG_RT.ldb und RPG_RT.lmt liegen")
             .arg(noGame)},
        {{game.path(QStringLiteral("fehlt")), QStringLiteral("Abspann"), QStringLiteral("abspann"),
          2},
         QStringLiteral("Den Spielordner „%1“ gibt es nicht")
             .arg(game.path(QStringLiteral("fehlt")))},
        {{folder, QStringLiteral("Abspann"), QStringLiteral("abspann"), 2},
         QStringLiteral("Block 2 ist 300 x 399 Pixel groß statt 300 x 400"),
         [](int block) { return numberedBlock(block).copy(0, 0, 300, 400 - block / 2); }},
    };
    // One snapshot serves every case, since none of them may change the folder.
    const std::map<QString, QByteArray> before = game.files();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(refusal([&c] { CreditsInstaller::install(c.installation, c.block); }), c.message);
        EXPECT_EQ(game.files(), before);
    }
}

TEST(CreditsInstallerTest, WriteProtectionIsRefusedBeforeWriting)
{
    // Files get read-only permissions; folders keep their execute bits so they can still be
    // entered but not written to.
    constexpr auto kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    constexpr auto kNoWrite = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    constexpr auto kOpen = kNoWrite | QFileDevice::WriteOwner | QFileDevice::WriteOther;
    struct Case {
        const char *name;
        const char *protectedPath;
        bool folder;
    };
    const Case cases[] = {
        {"database", "RPG_RT.ldb", false},
        {"game folder", "", true},
        {"picture folder", "Picture", true},
        {"existing picture", "Picture/abspann02.bmp", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Game game(Lcf::database(Lcf::Release::Rpg2003));
        QDir().mkpath(game.path(QStringLiteral("Picture")));
        // An earlier picture with the same name already exists, so the install must be allowed to
        // overwrite it. Making that file read-only is one of the cases.
        writeFile(game.path(QStringLiteral("Picture/abspann02.bmp")), "alt");
        // Open to everyone but the one protected path.
        for (const char *path : {"RPG_RT.ldb", "Picture", "Picture/abspann02.bmp"})
            QFile::setPermissions(game.path(QString::fromUtf8(path)), kOpen);
        const QString target = game.path(QString::fromUtf8(c.protectedPath));
        // Only the path under test is protected; the other paths stay open to everyone.
        QFile::setPermissions(target, c.folder ? kNoWrite : kReadOnly);
        const std::map<QString, QByteArray> before = game.files();
        {
            const UnprivilegedScope unprivileged;
            // The refusal must name the protected item by its absolute path.
            EXPECT_EQ(refusal([&game] { game.install(2); }),
                      QStringLiteral("„%1“ ist schreibgeschützt; es wurde nichts geschrieben")
                          .arg(QFileInfo(target).absoluteFilePath()));
        }
        EXPECT_EQ(game.files(), before);
        // Write access is restored so that the temporary folder can be removed.
        QFile::setPermissions(target, kOpen);
    }
}

TEST(CreditsInstallerTest, FullDiskKeepsTheOldDatabase)
{
    // Larger than a picture, so that a limit can fall between them.
    const QByteArray fixture =
        Lcf::database(Lcf::Release::Rpg2003, {Lcf::command(10110, {}, QByteArray(400000, 'x'))});
    const qsizetype picture =
        BmpWriter::toBytes(EndingCommands::pairPicture(numberedBlock, 2, 1)).size();
    ASSERT_LT(picture, fixture.size());
    // By default a write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process.
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
    struct Case {
        const char *name;
        rlim_t limit;
        QString message;
        QStringList backups;
    };
    // RLIMIT_FSIZE caps the size of each file. At fixture + 16 the pictures and the backup fit,
    // but the new database, which is larger by the event, does not. At the midpoint between the
    // picture and fixture sizes the pictures fit, but the backup copy does not.
    const Case cases[] = {
        {"database",
         rlim_t(fixture.size()) + 16,
         QStringLiteral("Die Spieldatenbank „%1“ lässt sich nicht schreiben: Zu wenig "
                        "Speicherplatz. Sie ist unverändert; die Bilder liegen schon in Picture/, "
                        "die Sicherungskopie in „RPG_RT.ldb.bak“"),
         {QStringLiteral("RPG_RT.ldb.bak")}},
        {"backup",
         rlim_t(picture + fixture.size()) / 2,
         QStringLiteral("Die Sicherungskopie „%1.bak“ lässt sich nicht schreiben: Auf dem "
                        "Datenträger ist nicht genügend Speicherplatz vorhanden. Die "
                        "Spieldatenbank ist unverändert"),
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Game game(fixture);
        QString message;
        {
            rlimit saved{};
            // The limit is lowered only around the install and restored right after, so the test's
            // own reads and snapshots are not limited.
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit lowered = saved;
            lowered.rlim_cur = c.limit;
            setrlimit(RLIMIT_FSIZE, &lowered);
            message = refusal([&game] { game.install(2); });
            setrlimit(RLIMIT_FSIZE, &saved);
        }
        EXPECT_EQ(message, c.message.arg(game.path(kDatabase)));
        // In both cases the database must keep its old bytes.
        EXPECT_EQ(game.database(), fixture);
        QStringList files;
        for (const auto &[name, content] : game.files()) {
            files << name;
            if (name.endsWith(QLatin1String(".bak"))) {
                EXPECT_EQ(content, fixture);
            }
        }
        // The map's sorted order puts Picture/ before RPG_RT.ldb and the backup after it. The
        // pictures stay in place even when a later step fails.
        EXPECT_EQ(files, QStringList({QStringLiteral("Picture/abspann01.bmp"),
                                      QStringLiteral("Picture/abspann02.bmp"), kDatabase}) +
                             c.backups);
    }
}

TEST(CreditsInstallerTest, CheckTellsWhatWouldBeReplaced)
{
    REQUIRE_REAL_GAME_DATA("databases/2003/RPG_RT.ldb");
    const Game game(RealGames::database(QStringLiteral("2003")));
    // check() only reads: afterwards the folder still holds just the database.
    const InstallationCheck fresh = CreditsInstaller::check(game.installation(3));
    EXPECT_EQ(fresh.engine, GameEngine::Rpg2003Layout112);
    EXPECT_EQ(fresh.existingEventId, std::nullopt);
    EXPECT_EQ(fresh.eventId, 11);
    EXPECT_TRUE(fresh.existingPictures.isEmpty());
    EXPECT_EQ(game.files().size(), 1u);

    game.install(2);
    const InstallationCheck again = CreditsInstaller::check(game.installation(3));
    EXPECT_EQ(again.existingEventId, 11);
    EXPECT_EQ(again.eventId, 11);
    EXPECT_EQ(again.existingPictures, QStringList({QStringLiteral("Picture/abspann01.bmp"),
                                                   QStringLiteral("Picture/abspann02.bmp")}));
    // The credits written before do not count as the game's own use of their numbers; for
    // credits of another name they do.
    EXPECT_TRUE(again.picturesInUse.empty());
    // Both picture numbers of the credits written before are proposed again.
    EXPECT_EQ(again.freePictures, (std::vector<int>{1, 2}));
    const InstallationCheck other =
        CreditsInstaller::check(game.installation(1, QStringLiteral("Zweiter Abspann")));
    ASSERT_EQ(other.picturesInUse.size(), 2u);
    // For another name, event 11 from the earlier install is reported as a place where the first
    // picture is used.
    EXPECT_EQ(other.picturesInUse[0].places, QStringList{QStringLiteral("Gemeinsames Ereignis 11")});
    EXPECT_EQ(
        CreditsInstaller::check(game.installation(1, QStringLiteral("Test CE"))).existingEventId,
        6);
}

TEST(CreditsInstallerTest, PicturesGoWhereTheGameKeepsThem)
{
    // Copied from Windows, the folder may be spelt in any case.
    const Game game(Lcf::database(Lcf::Release::Rpg2000));
    // An existing lowercase "picture" folder is reused instead of creating "Picture" beside it.
    QDir().mkpath(game.path(QStringLiteral("picture")));
    EXPECT_EQ(game.install(1).pictures, QStringList{QStringLiteral("picture/abspann01.bmp")});
    EXPECT_FALSE(QFileInfo::exists(game.path(QStringLiteral("Picture"))));
}

TEST(CreditsInstallerTest, WritesTheChosenEndingInEachEnginesLayout)
{
    ScrollOptions options;
    options.tenthsPerBlock = 95;
    options.firstPicture = 5;
    options.secondPicture = 6;
    options.background = ScrollOptions::Background::Black;
    options.music = QStringLiteral("Abschied");
    options.holdTenths = 25;
    // Overwritten by each pass of the ending loop below.
    options.ending = ScrollOptions::Ending::Title;
    const EngineCase engines[] = {
        {"2000", Lcf::database(Lcf::Release::Rpg2000), GameEngine::Rpg2000, 3},
        {"2003", Lcf::database(Lcf::Release::Rpg2003), GameEngine::Rpg2003, 2},
        {"2003 1.12", Lcf::database(Lcf::Release::Rpg2003, {Lcf::showPicture112()}),
         GameEngine::Rpg2003Layout112, 1},
    };
    for (const EngineCase &c : engines) {
        for (ScrollOptions::Ending ending :
             {ScrollOptions::Ending::Title, ScrollOptions::Ending::GameOver}) {
            SCOPED_TRACE(c.name);
            options.ending = ending;
            const Game game(c.database);
            CreditsInstallation installation = game.installation(c.blocks);
            installation.options = options;
            const InstallationResult result = CreditsInstaller::install(installation, numberedBlock);
            // With a black background, an extra black picture is written and listed last.
            EXPECT_EQ(result.pictures.last(), QStringLiteral("Picture/abspann_schwarz.bmp"));
            EXPECT_EQ(fileContent(game.path(result.pictures.last())),
                      BmpWriter::toBytes(EndingCommands::blackPicture()));
            const GameDatabase written = GameDatabase::fromBytes(game.database());
            // In each fixture the new event takes id 3.
            expectOnlyEventChanged(c.database, game.database(), 3);
            expectEndingCommands(Lcf::commonEventCommands(written, 3), c.blocks, c.engine,
                                 options);
        }
    }
}

TEST(CreditsInstallerTest, PictureNumbersAboveTheEnginesLimitAreRefused)
{
    struct Case {
        const char *name;
        QByteArray database;
        int number;
        QString refusal; // empty: written, with warning
        bool warned;
    };
    // Each engine has a number it surely shows, a higher number that only some releases show
    // (warned), and a number it never shows (refused). The 1.12 layout accepts 999 without a
    // warning.
    const Case cases[] = {
        {"2000 surely", Lcf::database(Lcf::Release::Rpg2000), 20, {}, false},
        {"2000 from 1.50", Lcf::database(Lcf::Release::Rpg2000), 50, {}, true},
        {"2000 never", Lcf::database(Lcf::Release::Rpg2000), 51,
         QStringLiteral("Bild 51 gibt es in RPG Maker 2000 nicht: es zeigt höchstens 50 Bilder"),
         false},
        {"2003 surely", Lcf::database(Lcf::Release::Rpg2003), 40, {}, false},
        {"2003 from 1.05", Lcf::database(Lcf::Release::Rpg2003), 41, {}, true},
        {"2003 1.12", Lcf::database(Lcf::Release::Rpg2003, {Lcf::showPicture112()}), 999, {},
         false},
        {"2003 1.12 never", Lcf::database(Lcf::Release::Rpg2003, {Lcf::showPicture112()}), 1001,
         QStringLiteral("Bild 1001 gibt es in RPG Maker 2003 (Version 1.12) nicht: es zeigt "
                        "höchstens 1000 Bilder"),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Game game(c.database);
        CreditsInstallation installation = game.installation(1);
        // Only the second picture number varies; the first stays at 1.
        installation.options.firstPicture = 1;
        installation.options.secondPicture = c.number;
        if (!c.refusal.isEmpty()) {
            const std::map<QString, QByteArray> before = game.files();
            // check() and install() must refuse with the same message, and neither may write.
            EXPECT_EQ(refusal([&] { CreditsInstaller::check(installation); }), c.refusal);
            EXPECT_EQ(refusal([&] { CreditsInstaller::install(installation, numberedBlock); }),
                      c.refusal);
            EXPECT_EQ(game.files(), before);
            continue;
        }
        EXPECT_EQ(CreditsInstaller::check(installation).warnings.size(), c.warned ? 1 : 0);
        EXPECT_NO_THROW(CreditsInstaller::install(installation, numberedBlock));
    }
}

TEST(CreditsInstallerTest, FindsWhereARealGameUsesItsPictures)
{
    REQUIRE_REAL_GAME_DATA("games/TestGame-2003/RPG_RT.ldb");
    const QString folder = RealGames::path(QStringLiteral("games/TestGame-2003"));
    // Opening the real game folder lets the usage scan include its maps as well as the database.
    const PictureUsage usage(GameDatabase::open(folder), folder);
    // Its map 2 shows pictures 1 and 2 from several events; the troops and common events leave
    // them alone.
    EXPECT_TRUE(usage.placesOf(1).contains(QStringLiteral("Karte 2, Ereignis 21")));
    EXPECT_TRUE(usage.placesOf(2).contains(QStringLiteral("Karte 2, Ereignis 35")));
    EXPECT_TRUE(usage.isUsed(1));
    // Asks for three free numbers up to 50; each must be unused and, since 1 and 2 are in use,
    // above 2.
    const std::vector<int> free = usage.freeNumbers(3, 50);
    ASSERT_EQ(free.size(), 3u);
    for (int number : free) {
        EXPECT_FALSE(usage.isUsed(number)) << number;
        EXPECT_GT(number, 2);
    }

    const Game game(RealGames::database(QStringLiteral("2003")));
    CreditsInstallation installation = game.installation(2);
    installation.gameFolder = folder;
    // The database comes from the fixture copy, but the target folder is the real game. The check
    // therefore reports that game's use of pictures, with the same places PictureUsage found.
    const InstallationCheck check = GameInstallTarget(folder).check(installation);
    ASSERT_EQ(check.picturesInUse.size(), 2u);
    EXPECT_EQ(check.picturesInUse[0].number, 1);
    EXPECT_EQ(check.picturesInUse[0].places, usage.placesOf(1));
    // Only two numbers are proposed, the first two free ones, which is one per picture number the
    // ending needs.
    EXPECT_EQ(check.freePictures, std::vector<int>(free.begin(), free.begin() + 2));
}

// The RPG Maker 2000 test game shows every picture from 1 to 50 somewhere: there is no number
// left to propose, and none beyond what the engine shows is proposed instead.
TEST(CreditsInstallerTest, ProposesNoNumberTheEngineDoesNotShow)
{
    REQUIRE_REAL_GAME_DATA("games/TestGame-2000/RPG_RT.ldb");
    const QString folder = RealGames::path(QStringLiteral("games/TestGame-2000"));
    const Game game(RealGames::database(QStringLiteral("2000")));
    CreditsInstallation installation = game.installation(2);
    installation.gameFolder = folder;

    const InstallationCheck check = GameInstallTarget(folder).check(installation);

    EXPECT_EQ(check.engine, GameEngine::Rpg2000);
    EXPECT_EQ(check.picturesInUse.size(), 2u);
    // With 1 to 50 all used and 50 the Rpg2000 limit, nothing is left to propose.
    EXPECT_EQ(check.freePictures, std::vector<int>());
}

TEST(CreditsInstallerTest, FindsPictureUseInCommonEventsAndTroops)
{
    // A troop 3 whose page erases picture 7 (code 11130), so a troop counts as a user of that
    // picture.
    const QByteArray troops = Lcf::list({Lcf::record(
        3, {Lcf::chunk(
               0x0B, Lcf::list({Lcf::record(
                         1, {Lcf::chunk(0x0C, EventCommandList::encode({Lcf::command(
                                                  11130, {7})}))})}))})});
    // The common event shows picture 4 (code 11110).
    const QByteArray database = Lcf::database(
        Lcf::Release::Rpg2000, {Lcf::command(11110, {4, 0, 160, 120, 0, 100, 0, 1, 100, 100, 100, 100, 0, 0}, "bild")},
        troops);
    // An empty folder means no maps are scanned; only the database counts.
    const PictureUsage usage(GameDatabase::fromBytes(database), QString());
    EXPECT_EQ(usage.placesOf(4), QStringList{QStringLiteral("Gemeinsames Ereignis 1")});
    EXPECT_EQ(usage.placesOf(7), QStringList{QStringLiteral("Trupp 3")});
    // Numbers 4 and 7 are in use and 2 is given in the third argument, so the first three free
    // numbers are 1, 3 and 5.
    EXPECT_EQ(usage.freeNumbers(3, 50, {2}), (std::vector<int>{1, 3, 5}));
    // Nothing above the highest number the engine shows.
    EXPECT_EQ(usage.freeNumbers(3, 4, {2}), (std::vector<int>{1, 3}));
}
