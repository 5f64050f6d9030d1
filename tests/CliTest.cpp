#include "FileTestSupport.h"
#include "PictureOracle.h"
#include "ScriptSamples.h"
#include "document/CreditsDocument.h"
#include "document/CreditsFile.h"
#include "fonts/FontFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

CliRun runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ABSPANNWERK_CLI), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

QString example(const char *name)
{
    return QStringLiteral(ABSPANNWERK_EXAMPLES "/") + QString::fromUtf8(name);
}

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString write(const QTemporaryDir &dir, const char *name, const QByteArray &content)
{
    QFile file(dir.filePath(QString::fromUtf8(name)));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return file.fileName();
}

QJsonObject jsonObject(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(CliTest, ExitCodesAndMessages)
{
    QTemporaryDir dir;
    const QString entryFirst = write(dir, "kaputt.rba", bytes("T\0x\x03"));
    const QString badJson = write(dir, "kaputt.json", "{\"nodes\": [");
    const QString rba = example("beispiel.rba");
    const QString badName = write(dir, "ab|c.rba", contentOf(rba));
    struct Case {
        QStringList arguments;
        int exitCode;
        const char *stderrStart;
    };
    const std::vector<Case> cases = {
        {{}, 2, "abspannwerk-cli: Kein Befehl angegeben."},
        {{QStringLiteral("zeige"), rba}, 2, "abspannwerk-cli: Unbekannter Befehl \"zeige\"\n"},
        {{QStringLiteral("dump")}, 2, "abspannwerk-cli: dump: Eingabedatei fehlt."},
        {{QStringLiteral("dump"), rba, QStringLiteral("-o"), QStringLiteral("x")},
         2,
         "abspannwerk-cli: dump kennt die Option -o nicht."},
        {{QStringLiteral("build"), rba}, 2, "abspannwerk-cli: build: Ausgabe mit -o fehlt."},
        {{QStringLiteral("export"), rba, QStringLiteral("--block"), QStringLiteral("0"),
          QStringLiteral("-o"), dir.filePath(QStringLiteral("x.bmp"))},
         2,
         "abspannwerk-cli: --block erwartet eine Blocknummer ab 1"},
        {{QStringLiteral("dump"), rba, QStringLiteral("--farbe")},
         2,
         "abspannwerk-cli: Option --farbe"},
        {{QStringLiteral("dump"), dir.filePath(QStringLiteral("fehlt.rba"))},
         1,
         "Datei nicht gefunden.\n"},
        {{QStringLiteral("fonts"), dir.path()}, 1, "Dateizugriff verweigert.\n"},
        {{QStringLiteral("dump"), entryFirst}, 1, "Ungültiger Index.\n"},
        {{QStringLiteral("build"), badJson, QStringLiteral("-o"),
          dir.filePath(QStringLiteral("x.rba"))},
         1,
         "Fehler im JSON bei Zeichen"},
        {{QStringLiteral("export"), rba, QStringLiteral("--block"), QStringLiteral("1"),
          QStringLiteral("-o"), dir.filePath(QStringLiteral("fehlt/x.bmp"))},
         1,
         "Datei \""},
        {{QStringLiteral("export"), badName, QStringLiteral("-o"),
          dir.filePath(QStringLiteral("x"))},
         1,
         "Der Bildname „ab|c“ ist kein gültiger Dateiname"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.stderrStart))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CliTest, HelpIsGerman)
{
    const CliRun run = runCli({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith("Aufruf: abspannwerk-cli BEFEHL"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(CliTest, VersionIsTheBuildsVersion)
{
    const CliRun run = runCli({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QByteArray("abspannwerk-cli " ABSPANNWERK_VERSION "\n"));
}

TEST(CliTest, CommandsListTheExamplesBlocks)
{
    const QString rba = example("beispiel.rba");
    const int usedHeight = jsonObject(runCli({QStringLiteral("layout"), rba}).out)
                               .value(QStringLiteral("usedHeight"))
                               .toInt();
    const int blocks = (usedHeight + 399) / 400;
    ASSERT_GE(blocks, 1);

    const CliRun named = runCli({QStringLiteral("commands"), rba});
    ASSERT_EQ(named.exitCode, 0) << named.err.toStdString();
    const QStringList lines =
        QString::fromUtf8(named.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two commands for the first block, three for each further one, one to leave the screen.
    EXPECT_EQ(lines.size(), 2 + 3 * (blocks - 1) + 1);
    EXPECT_EQ(lines.first(), QStringLiteral("Show Picture: 1, beispiel01, (160, 440)"));
    EXPECT_EQ(
        lines.last(),
        QStringLiteral("Move Picture: %1, (160, -360), 14.0 s (W)").arg(blocks % 2 == 1 ? 1 : 2));

    const CliRun based = runCli(
        {QStringLiteral("commands"), rba, QStringLiteral("--base"), QStringLiteral("abspann")});
    EXPECT_TRUE(based.out.startsWith("Show Picture: 1, abspann01, (160, 440)\n"));
}

TEST(CliTest, DumpShowsTheExample)
{
    const CliRun run = runCli({QStringLiteral("dump"), example("beispiel.rba")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(jsonObject(run.out), jsonObject(contentOf(example("beispiel.json"))));
}

TEST(CliTest, DumpThenBuildGivesTheSameBytes)
{
    QTemporaryDir dir;
    const QString json =
        write(dir, "doc.json", runCli({QStringLiteral("dump"), example("beispiel.rba")}).out);
    const QString rebuilt = dir.filePath(QStringLiteral("neu.rba"));
    const CliRun run = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), rebuilt});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(contentOf(rebuilt), contentOf(example("beispiel.rba")));
}

TEST(CliTest, UnicodeCreditsBuildIntoRbuAndEveryCommandReadsThem)
{
    QTemporaryDir dir;
    QJsonArray nodes{QJsonObject{{QStringLiteral("level"), 0},
                                 {QStringLiteral("text"), QStringLiteral("Team")}}};
    for (const ScriptSample &sample : scriptSamples())
        nodes.append(QJsonObject{{QStringLiteral("level"), 1},
                                 {QStringLiteral("text"), sample.name + QStringLiteral(" as X")}});
    const QJsonObject document{{QStringLiteral("Titel1"), QStringLiteral("Игра")},
                               {QStringLiteral("Titel2"), QStringLiteral("Credits")},
                               {QStringLiteral("nodes"), nodes},
                               {QStringLiteral("splitWord"), QStringLiteral("as")},
                               {QStringLiteral("footer"), QStringLiteral("Σ")}};
    const QString json = write(dir, "team.json", QJsonDocument(document).toJson());
    const QString rbu = dir.filePath(QStringLiteral("team.rbu"));
    const CliRun built = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), rbu});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();

    const CliRun dumped = runCli({QStringLiteral("dump"), rbu});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
    EXPECT_EQ(jsonObject(dumped.out), document);

    const QJsonObject trace = jsonObject(runCli({QStringLiteral("layout"), rbu}).out);
    const QJsonArray pieces = trace.value(QStringLiteral("pieces")).toArray();
    EXPECT_EQ(pieces.at(3).toObject().value(QStringLiteral("text")).toString(),
              scriptSamples().front().name + QStringLiteral(" as"));
    EXPECT_EQ(pieces.last().toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("Σ"));

    const QString folder = dir.filePath(QStringLiteral("bloecke"));
    QDir().mkpath(folder);
    const QList<QStringList> readers = {
        {QStringLiteral("render"), rbu, QStringLiteral("-o"),
         dir.filePath(QStringLiteral("b.png"))},
        {QStringLiteral("export"), rbu, QStringLiteral("-o"), folder},
        {QStringLiteral("commands"), rbu}};
    for (const QStringList &arguments : readers) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 0)
            << arguments.constFirst().toStdString() << ": " << run.err.toStdString();
    }
    // The exported picture has the pixels the editor draws of the same credits.
    CreditsDocument loaded;
    CreditsFile::load(rbu, loaded);
    const QImage png(dir.filePath(QStringLiteral("b.png")));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
              freshRender(loaded, FontSet()).copy(0, 0, 300, png.height()));
}

TEST(CliTest, BuildRefusesAnRbaThatCannotHoldTheCredits)
{
    QTemporaryDir dir;
    const QString rba = dir.filePath(QStringLiteral("team.rba"));
    const struct {
        const char *json;
        QString message;
    } cases[] = {
        {R"({"nodes": [{"level": 0, "text": "Team"}, {"level": 1, "text": "Zoë Юрий"}]})",
         QStringLiteral("Die Datei „%1“ kann das Zeichen „Ю“ (U+042E) nicht aufnehmen; eine "
                        "Ausgabe auf .rbu nimmt jedes Zeichen auf.\n")
             .arg(rba)},
        {R"({"splitWord": "as", "nodes": []})",
         QStringLiteral("Eine .rba-Datei kennt nur das Trennwort „als“ und die übliche Fußzeile; "
                        "andere Abspann-Einstellungen lassen sich nur als .rbu speichern.\n")},
    };
    for (const auto &c : cases) {
        const QString json = write(dir, "team.json", c.json);
        const CliRun run = runCli({QStringLiteral("build"), json, QStringLiteral("-o"), rba});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message);
        EXPECT_FALSE(QFile::exists(rba));
    }
}

TEST(CliTest, FontsShowsTheLoadedSet)
{
    const CliRun run = runCli({QStringLiteral("fonts"), example("schriften.rbs")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject font1 = jsonObject(run.out).value(QStringLiteral("Font1")).toObject();
    EXPECT_EQ(font1, jsonObject(R"({"name": "Liberation Serif", "height": -29, "size": 22,
        "colour": "#ffd700", "bold": true, "italic": false, "underline": false,
        "strikeout": false, "pitch": "default"})"));
    EXPECT_EQ(jsonObject(run.out).size(), 4);
}

TEST(CliTest, LayoutTracesEveryPiece)
{
    QTemporaryDir dir;
    const QString scriptError = write(dir, "fehler.rba", bytes("T\0U\x01\\q A\x02"));
    const CliRun run = runCli({QStringLiteral("layout"), scriptError});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject trace = jsonObject(run.out);
    const QJsonArray pieces = trace.value(QStringLiteral("pieces")).toArray();
    QStringList texts;
    for (const QJsonValue &piece : pieces)
        texts.append(piece.toObject().value(QStringLiteral("text")).toString());
    EXPECT_EQ(texts, lines({"T", "U", "A", "Credits erstellt mit Rollbild 2000"}));
    const QJsonObject title = pieces.at(0).toObject();
    EXPECT_EQ(title.value(QStringLiteral("y")).toInt(), 0);
    EXPECT_GT(title.value(QStringLiteral("width")).toInt(), 0);
    EXPECT_GT(title.value(QStringLiteral("height")).toInt(), 0);
    const QJsonArray fonts = trace.value(QStringLiteral("fonts")).toArray();
    const auto fontOf = [&fonts](const QJsonValue &piece) {
        return fonts.at(piece.toObject().value(QStringLiteral("font")).toInt(-1)).toObject();
    };
    EXPECT_EQ(fontOf(title).value(QStringLiteral("height")).toInt(), -27);
    EXPECT_EQ(fontOf(title).value(QStringLiteral("colour")).toString(), QStringLiteral("#ff0000"));
    EXPECT_EQ(fontOf(pieces.last()).value(QStringLiteral("size")).toInt(), 12);
    EXPECT_EQ(trace.value(QStringLiteral("messages")).toArray(),
              QJsonArray{QStringLiteral("Fehler im Script!")});
    EXPECT_GT(trace.value(QStringLiteral("usedHeight")).toInt(), 150);
}

TEST(CliTest, LayoutKeepsEachScriptErrorWithItsNodeAndCommand)
{
    QTemporaryDir dir;
    const QString credits = write(dir, "fehler.rba",
                                  bytes("T\0U\x01\\q A\x02"
                                        "B\x03"
                                        "\\^y \\K C\x03"
                                        "\\\x03"));
    const CliRun run = runCli({QStringLiteral("layout"), credits});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject trace = jsonObject(run.out);
    const auto error = [](int node, const char *command) {
        return QJsonObject{{QStringLiteral("node"), node},
                           {QStringLiteral("command"), QString::fromUtf8(command)}};
    };
    EXPECT_EQ(trace.value(QStringLiteral("scriptErrors")).toArray(),
              (QJsonArray{error(0, "\\q"), error(2, "\\^y"), error(2, "\\K"), error(3, "\\")}));
    // The plain messages stay beside them, one for each error.
    EXPECT_EQ(trace.value(QStringLiteral("messages")).toArray().size(), 4);
}

TEST(CliTest, RenderAndExportTheExample)
{
    QTemporaryDir dir;
    const QStringList input = {example("beispiel.rba"), QStringLiteral("--fonts"),
                               example("schriften.rbs"), QStringLiteral("-o")};
    const int usedHeight = jsonObject(runCli({QStringLiteral("layout"), example("beispiel.rba"),
                                              QStringLiteral("--fonts"), example("schriften.rbs")})
                                          .out)
                               .value(QStringLiteral("usedHeight"))
                               .toInt();
    const int blocks = (usedHeight + 399) / 400;
    ASSERT_GE(blocks, 2);

    const QString png = dir.filePath(QStringLiteral("bild.png"));
    ASSERT_EQ(runCli(QStringList{QStringLiteral("render")} + input + QStringList{png}).exitCode, 0);
    EXPECT_EQ(QImage(png).size(), QSize(300, blocks * 400));
    // An 8-bit palette picture, black first, with exactly the pixels of the whole picture.
    CreditsDocument document;
    CreditsFile::load(example("beispiel.rba"), document);
    FontSet fonts;
    FontFile::load(example("schriften.rbs"), fonts);
    const QImage oracle = freshRender(document, fonts);
    EXPECT_EQ(QImage(png).format(), QImage::Format_Indexed8);
    EXPECT_EQ(QImage(png).colorTable().value(0), qRgb(0, 0, 0));
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
              oracle.copy(0, 0, 300, blocks * 400));

    const QString folder = dir.filePath(QStringLiteral("bloecke"));
    const CliRun all = runCli(QStringList{QStringLiteral("export")} + input + QStringList{folder});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    QStringList expected;
    for (int block = 1; block <= blocks; ++block)
        expected.append(QDir(folder).filePath(
            QStringLiteral("beispiel%1.bmp").arg(block, 2, 10, QLatin1Char('0'))));
    EXPECT_EQ(QString::fromUtf8(all.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);

    const QString single = dir.filePath(QStringLiteral("zwei.bmp"));
    ASSERT_EQ(runCli(QStringList{QStringLiteral("export")} + input +
                     QStringList{single, QStringLiteral("--block"), QStringLiteral("2")})
                  .exitCode,
              0);
    EXPECT_EQ(contentOf(single).size(), 121078);
    EXPECT_EQ(contentOf(single), contentOf(expected.at(1)));
    EXPECT_EQ(QImage(single).copy(0, 0, 300, 400),
              QImage(png).copy(0, 400, 300, 400).convertToFormat(QImage(single).format()));
}

namespace {

// A game folder holding database as RPG_RT.ldb.
QString gameFolder(const QTemporaryDir &dir, const char *name, const QByteArray &database)
{
    const QString folder = dir.filePath(QString::fromUtf8(name));
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/RPG_RT.ldb"));
    file.open(QIODevice::WriteOnly);
    file.write(database);
    return folder;
}

QByteArray testGameDatabase()
{
    return contentOf(QStringLiteral(ABSPANNWERK_TEST_DATA "/testgame-2003/RPG_RT.ldb"));
}

QJsonArray picturePaths(const QString &base, int blocks)
{
    QJsonArray paths;
    for (int block = 1; block <= blocks; ++block)
        paths.append(
            QStringLiteral("Picture/%1%2.bmp").arg(base).arg(block, 2, 10, QLatin1Char('0')));
    return paths;
}

} // namespace

TEST(CliTest, InstallPutsTheCreditsIntoTheGame)
{
    QTemporaryDir dir;
    const QString game = gameFolder(dir, "spiel", testGameDatabase());
    const QString rba = example("beispiel.rba");
    const int usedHeight = jsonObject(runCli({QStringLiteral("layout"), rba}).out)
                               .value(QStringLiteral("usedHeight"))
                               .toInt();
    const int blocks = (usedHeight + 399) / 400;
    ASSERT_GE(blocks, 2);

    const CliRun first = runCli({QStringLiteral("install"), rba, QStringLiteral("--game"), game});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QJsonObject expected{
        {QStringLiteral("engine"), QStringLiteral("2003-1.12")},
        {QStringLiteral("event"), jsonObject(R"({"id": 11, "name": "Abspann"})")},
        {QStringLiteral("pictures"), picturePaths(QStringLiteral("beispiel"), blocks)},
        {QStringLiteral("backup"), QStringLiteral("RPG_RT.ldb.bak")}};
    EXPECT_EQ(jsonObject(first.out), expected);
    for (const QJsonValue &picture : picturePaths(QStringLiteral("beispiel"), blocks))
        EXPECT_EQ(contentOf(QDir(game).filePath(picture.toString())).size(), 121078);
    EXPECT_EQ(contentOf(game + QStringLiteral("/RPG_RT.ldb.bak")), testGameDatabase());

    const CliRun again = runCli({QStringLiteral("install"), rba, QStringLiteral("--game"), game,
                                 QStringLiteral("--base"), QStringLiteral("ende"),
                                 QStringLiteral("--event"), QStringLiteral("Abspann")});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    const QJsonObject replaced = jsonObject(again.out);
    EXPECT_EQ(replaced.value(QStringLiteral("event")).toObject().value(QStringLiteral("id")), 11);
    EXPECT_EQ(replaced.value(QStringLiteral("pictures")),
              picturePaths(QStringLiteral("ende"), blocks));
    EXPECT_EQ(replaced.value(QStringLiteral("backup")), QStringLiteral("RPG_RT.ldb.bak2"));

    const CliRun events = runCli({QStringLiteral("events"), game});
    ASSERT_EQ(events.exitCode, 0) << events.err.toStdString();
    const QJsonObject listed = jsonObject(events.out);
    EXPECT_EQ(listed.value(QStringLiteral("engine")), QStringLiteral("2003-1.12"));
    const QJsonArray list = listed.value(QStringLiteral("events")).toArray();
    ASSERT_EQ(list.size(), 11);
    EXPECT_EQ(list.first().toObject(),
              jsonObject(R"({"id": 1, "name": "Map Events", "trigger": 5, "commands": 35})"));
    // Two commands for the first block, three for each further one, one to leave the screen,
    // and the erasing of pictures 1 and 2.
    EXPECT_EQ(list.last().toObject(),
              jsonObject(QStringLiteral(R"({"id": 11, "name": "Abspann", "trigger": 5,
                                            "commands": %1})")
                             .arg(2 + 3 * (blocks - 1) + 1 + 2)
                             .toUtf8()));
}

TEST(CliTest, InstallReadsUnicodeCredits)
{
    QTemporaryDir dir;
    const QString game = gameFolder(dir, "spiel", testGameDatabase());
    CreditsDocument document;
    document.addChild(document.addSection(QStringLiteral("Команда")), QStringLiteral("山田"));
    const QString rbu = dir.filePath(QStringLiteral("team.rbu"));
    CreditsFile::save(document, rbu);

    const CliRun run = runCli({QStringLiteral("install"), rbu, QStringLiteral("--game"), game});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(jsonObject(run.out).value(QStringLiteral("pictures")),
              picturePaths(QStringLiteral("team"), 1));
}

TEST(CliTest, InstallAndEventsRefuseInGerman)
{
    QTemporaryDir dir;
    const QString rba = example("beispiel.rba");
    const QString damaged = gameFolder(dir, "kaputt", testGameDatabase().first(200000));
    const QString good = gameFolder(dir, "gut", testGameDatabase());
    const QString noGame = dir.filePath(QStringLiteral("leer"));
    QDir().mkpath(noGame);
    struct Case {
        QStringList arguments;
        int exitCode;
        QString stderrStart;
    };
    const std::vector<Case> cases = {
        {{QStringLiteral("install"), rba},
         2,
         QStringLiteral("abspannwerk-cli: install: Spielordner mit --game fehlt.")},
        {{QStringLiteral("events"), good, QStringLiteral("--event"), QStringLiteral("x")},
         2,
         QStringLiteral("abspannwerk-cli: events kennt die Option --event nicht.")},
        {{QStringLiteral("install"), rba, QStringLiteral("--game"), noGame},
         1,
         QStringLiteral("Im Ordner „%1“ liegt keine Spieldatenbank „RPG_RT.ldb“.").arg(noGame)},
        {{QStringLiteral("events"), damaged},
         1,
         QStringLiteral("Die Spieldatenbank „RPG_RT.ldb“ ist beschädigt: der Block 0x13")},
        {{QStringLiteral("install"), rba, QStringLiteral("--game"), damaged},
         1,
         QStringLiteral("Die Spieldatenbank „RPG_RT.ldb“ ist beschädigt: der Block 0x13")},
        {{QStringLiteral("install"), rba, QStringLiteral("--game"), good, QStringLiteral("--event"),
          QStringLiteral("Ende ✓")},
         1,
         QStringLiteral("Der Name des Ereignisses „Ende ✓“ enthält das Zeichen „✓“")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.startsWith(c.stderrStart)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Nothing was written into either game.
    EXPECT_EQ(QDir(damaged).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("RPG_RT.ldb")});
    EXPECT_EQ(QDir(good).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("RPG_RT.ldb")});
}
