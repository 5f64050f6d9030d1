/*
 * Checks how RPG Maker game data is read: Base128 numbers in both directions, a real 2003
 * database's common events, which engine a game folder is taken to be, and how the database file
 * is found in a folder. refusal runs an operation and hands back the message of the
 * GameDatabaseError it throws. GameFolder writes the database, and a map only when one is given,
 * into a temporary directory that lives as long as the object. mapWithCommands wraps encoded
 * commands in a minimal map unit with one event and one page, so engine detection can be fed map
 * contents.
 */
#include "game/GameDatabase.h"
#include "game/Base128.h"
#include "game/GameDatabaseError.h"

#include "GameTestSupport.h"
#include "RealGames.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns an empty string when the operation throws nothing; exceptions of any other type pass
// through to the test.
QString refusal(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const GameDatabaseError &error) {
        return error.message();
    }
    return QString();
}

// A game folder holding database and, when given, a map.
struct GameFolder {
    // dir is constructed before this body runs, so the files can be written into it here; the
    // folder is removed with the object.
    explicit GameFolder(const QByteArray &database, const QByteArray &map = {})
    {
        writeFile(dir.filePath(QStringLiteral("RPG_RT.ldb")), database);
        // With an empty map, no Map0001.lmu exists, so those cases show how the engine is detected
        // from the database alone.
        if (!map.isEmpty())
            writeFile(dir.filePath(QStringLiteral("Map0001.lmu")), map);
    }
    QTemporaryDir dir;
};

QByteArray mapWithCommands(const std::vector<EventCommand> &commands)
{
    const QByteArray data = EventCommandList::encode(commands);
    // The page carries the byte count of the command data in one chunk and the data itself in the
    // next, so the two must agree.
    const QByteArray page = Lcf::record(
        1, {Lcf::chunk(0x33, Lcf::number(quint32(data.size()))), Lcf::chunk(0x34, data)});
    const QByteArray event =
        Lcf::record(1, {Lcf::chunk(0x01, "EV0001"), Lcf::chunk(0x05, Lcf::list({page}))});
    // The first byte is the length of the name that follows: "LcfMapUnit" has 10 characters, hence
    // 0x0A.
    return QByteArrayLiteral("\x0ALcfMapUnit") +
           Lcf::fields({Lcf::chunk(0x01, Lcf::number(1)), Lcf::chunk(0x51, Lcf::list({event}))});
}

} // namespace

TEST(Base128Test, NumbersAndTheirBytes)
{
    const std::pair<qint64, QByteArray> cases[] = {
        {0, raw("\x00")},
        {127, raw("\x7F")},
        {128, raw("\x81\x00")},
        {283, raw("\x82\x1B")},
        {2003, raw("\x8F\x53")},
        {16384, raw("\x81\x80\x00")},
        {-1, raw("\x8F\xFF\xFF\xFF\x7F")},
        {-360, raw("\x8F\xFF\xFF\xFD\x18")},
    };
    // Each case is checked both ways, and read must advance offset by exactly the bytes it
    // consumed.
    for (const auto &[value, bytes] : cases) {
        SCOPED_TRACE(value);
        // Seven bits per byte, high bit set on all but the last: 283 = 2·128 + 27 gives 0x82 0x1B.
        // Negative values go through their 32-bit unsigned form, so -1 becomes 0xFFFFFFFF and
        // needs five bytes.
        EXPECT_EQ(Base128::encoded(quint32(value)), bytes);
        qsizetype offset = 0;
        EXPECT_EQ(Base128::read(bytes, offset), quint32(value));
        EXPECT_EQ(offset, bytes.size());
    }
}

TEST(Base128Test, RefusesWhatIsNoNumber)
{
    const QByteArray cases[] = {
        raw(""),                         // nothing to read
        raw("\x81"),                     // runs past the end
        raw("\x81\x80\x80\x80\x80\x00"), // six bytes
        raw("\x90\x80\x80\x80\x00"),     // 2^32
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        qsizetype offset = 0;
        EXPECT_EQ(Base128::read(bytes, offset), std::nullopt);
        // A refused read leaves offset where it was, so the caller can still report the position.
        EXPECT_EQ(offset, 0);
    }
}

TEST(GameDatabaseTest, ReadsARealDatabase)
{
    REQUIRE_REAL_GAME_DATA("databases/2003/RPG_RT.ldb");
    const GameDatabase database = GameDatabase::fromBytes(RealGames::database(QStringLiteral("2003")));
    EXPECT_EQ(database.engine(), GameEngine::Rpg2003Layout112);
    const std::vector<CommonEventInfo> &events = database.commonEvents();
    // Events are looked up at index id - 1, so the list must be ordered by id without gaps; only
    // six of the ten are checked.
    ASSERT_EQ(events.size(), 10u);
    const std::tuple<int, const char *, int, int> expected[] = {
        {1, "Map Events", 5, 35},     {2, "", 5, 0},        {4, "Show room desc", 4, 82},
        {5, "CE Fight Test", 5, 580}, {6, "Test CE", 5, 1}, {10, "", 5, 0},
    };
    for (const auto &[id, name, trigger, commands] : expected) {
        const CommonEventInfo &event = events[std::size_t(id - 1)];
        EXPECT_EQ(event.id, id);
        EXPECT_EQ(event.name, QString::fromUtf8(name));
        EXPECT_EQ(event.trigger, trigger);
        EXPECT_EQ(event.commandCount, commands);
    }
    EXPECT_EQ(database.commonEventId("Test CE"), 6);
    // The lookup by name is case-sensitive.
    EXPECT_EQ(database.commonEventId("test ce"), std::nullopt);
}

TEST(GameDatabaseTest, TellsTheEngine)
{
    // Fifteen parameters is the 2003 layout of Show Picture; the 1.12 layout has thirty (see
    // showPicture112) and a 1.12 Move Picture has twenty-two.
    const EventCommand show2003 =
        Lcf::command(EventCode::kShowPicture, std::vector<qint32>(15, 0), "bild");
    const QByteArray move112 = EventCommandList::encode(
        {Lcf::command(EventCode::kMovePicture, std::vector<qint32>(22, 0))});
    const QByteArray page = Lcf::record(1, {Lcf::chunk(0x0C, move112)});
    const QByteArray troops = Lcf::list(
        {Lcf::record(1, {Lcf::chunk(0x01, "Schleim"), Lcf::chunk(0x0B, Lcf::list({page}))})});
    QByteArray explicit2000 = Lcf::database(Lcf::Release::Rpg2003);
    // The engine id chunk inside the system block is rewritten, so any id other than 2003 must
    // still be read as a 2000 game.
    explicit2000.replace(Lcf::chunk(0x0A, Lcf::number(2003)), Lcf::chunk(0x0A, Lcf::number(2000)));

    struct Case {
        const char *name;
        QByteArray database;
        QByteArray map;
        GameEngine engine;
    };
    // A truncated map is skipped without failing open, and the game keeps the layout its database
    // shows.
    const std::vector<Case> cases = {
        {"2000", Lcf::database(Lcf::Release::Rpg2000), {}, GameEngine::Rpg2000},
        {"other engine id", explicit2000, {}, GameEngine::Rpg2000},
        {"2003", Lcf::database(Lcf::Release::Rpg2003, {show2003}), {}, GameEngine::Rpg2003},
        {"1.12 common event",
         Lcf::database(Lcf::Release::Rpg2003, {Lcf::showPicture112()}),
         {},
         GameEngine::Rpg2003Layout112},
        {"1.12 troop",
         Lcf::database(Lcf::Release::Rpg2003, {}, troops),
         {},
         GameEngine::Rpg2003Layout112},
        {"1.12 map", Lcf::database(Lcf::Release::Rpg2003), mapWithCommands({Lcf::showPicture112()}),
         GameEngine::Rpg2003Layout112},
        {"2003 map", Lcf::database(Lcf::Release::Rpg2003), mapWithCommands({show2003}),
         GameEngine::Rpg2003},
        {"unreadable map", Lcf::database(Lcf::Release::Rpg2003),
         mapWithCommands({Lcf::showPicture112()}).chopped(3), GameEngine::Rpg2003},
        // A 2000 game keeps the 2000 layout whatever its maps hold.
        {"2000 with 1.12 map", Lcf::database(Lcf::Release::Rpg2000),
         mapWithCommands({Lcf::showPicture112()}), GameEngine::Rpg2000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, so no file from an earlier case can affect the result.
        const GameFolder folder(c.database, c.map);
        EXPECT_EQ(GameDatabase::open(folder.dir.path()).engine(), c.engine);
    }
}

TEST(GameDatabaseTest, FindsTheDatabaseOfAFolder)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("leer"));
    QDir().mkpath(empty);
    // Only the start of the message is compared, so whatever text follows it stays free.
    EXPECT_TRUE(
        refusal([&] { GameDatabase::open(empty); })
            .startsWith(QStringLiteral("Im Ordner „%1“ liegt keine Spieldatenbank „RPG_RT.ldb“")
                            .arg(empty)));
    const QString missing = dir.filePath(QStringLiteral("fehlt"));
    EXPECT_EQ(refusal([&] { GameDatabase::open(missing); }),
              QStringLiteral("Den Spielordner „%1“ gibt es nicht").arg(missing));

    // Copied from Windows, the name may come in capitals.
    const QString copied = dir.filePath(QStringLiteral("kopie"));
    QDir().mkpath(copied);
    writeFile(copied + QStringLiteral("/RPG_RT.LDB"), Lcf::database(Lcf::Release::Rpg2000));
    // The file is found even with an upper-case name, and fileIn returns the name as it is on
    // disk.
    EXPECT_EQ(GameDatabase::fileIn(copied), copied + QStringLiteral("/RPG_RT.LDB"));
    // Lcf::database holds two common events, "Intro" and an empty one, so two shows the file was
    // actually read.
    EXPECT_EQ(GameDatabase::open(copied).commonEvents().size(), 2u);
}
