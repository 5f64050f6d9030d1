/*
 * Runs the command-line tool as a separate process and checks its exit code, standard output and
 * standard error. runCli fixes the locale and points the tool at a private settings folder, and
 * small helpers write input files and game folders into temporary folders. The cases cover refused
 * arguments with exit code 2 and failing input with exit code 1 together with their German
 * messages, the dump and build round trip, Unicode credits in .rbu files, layout traces, render
 * and block export compared with the in-process renderer, and install and events on a game
 * database, including the command list that install writes.
 */
#include "FileTestSupport.h"
#include "GameTestSupport.h"
#include "PictureOracle.h"
#include "RealGames.h"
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
    // -1 marks a run that did not end normally, for example a crash, so it never passes as a real
    // exit code.
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Runs the tool as on a system whose language is locale ("de_DE.UTF-8" by default, so that the
// messages are the German source texts), with settings of its own.
CliRun runCli(const QStringList &arguments, const QString &locale = QStringLiteral("de_DE.UTF-8"))
{
    // Static, so every run in the test program shares one settings folder, created on first use;
    // the tool then neither reads nor changes the user's own settings.
    static const QTemporaryDir settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE is removed so that LC_ALL alone chooses the language of the messages.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ABSPANNWERK_CLI), arguments);
    // A run is given at most 60 seconds.
    process.waitForFinished(60000);
    // Standard output stays raw bytes because some tests compare it byte for byte; standard error
    // is decoded as UTF-8 for the German text checks.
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
    // A file that cannot be opened gives an empty array, so a comparison with it fails instead of
    // stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString write(const QTemporaryDir &dir, const char *name, const QByteArray &content)
{
    QFile file(dir.filePath(QString::fromUtf8(name)));
    // A failed open is not checked; the path is returned either way.
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return file.fileName();
}

QJsonObject jsonObject(const QByteArray &json)
{
    // Output that is not valid JSON becomes an empty object.
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(CliTest, ExitCodesAndMessages)
{
    QTemporaryDir dir;
    const QString entryFirst = write(dir, "kaputt.rba", bytes("T\0x\x03"));
    const QString badJson = write(dir, "kaputt.json", "{\"nodes\": [");
    const QString rba = example("beispiel.rba");
    // A copy of the example under a name containing "|": export takes its picture names from the
    // file name and rejects this one, as the case below expects.
    const QString badName = write(dir, "ab|c.rba", contentOf(rba));
    // Each empty section takes 80 rows: more than a million rows in all.
    const QString tall = dir.filePath(QStringLiteral("lang.rba"));
    {
        CreditsDocument document;
        // 12600 × 80 = 1,008,000 rows for the sections alone; the picture height is a whole number
        // of 400-row blocks, so with what follows them it comes to 2521 blocks, the 1,008,400 rows
        // in the expected message.
        for (int i = 0; i < 12600; ++i)
            document.addSection(QString());
        CreditsFile::save(document, tall);
    }
    const QString missing = dir.filePath(QStringLiteral("fehlt.rba"));
    // A file that cannot be read is named before the reason.
    const auto unreadable = [](const QString &fileName, const char *reason) {
        // Builds the expected start of the message: the file name in quotes, then the reason the
        // system gives.
        return QStringLiteral("Datei \"%1\" kann nicht gelesen werden. %2")
            .arg(fileName, QString::fromUtf8(reason))
            .toStdString();
    };
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string stderrStart;
    };
    // Only the start of standard error is compared, so a message may go on, for instance with the
    // help hint tested further down.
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
        {{QStringLiteral("dump"), missing}, 1, unreadable(missing, "Datei nicht gefunden.\n")},
        {{QStringLiteral("fonts"), dir.path()},
         1,
         unreadable(dir.path(), "Dateizugriff verweigert.\n")},
        {{QStringLiteral("dump"), entryFirst}, 1, unreadable(entryFirst, "Ungültiger Index.\n")},
        {{QStringLiteral("build"), badJson, QStringLiteral("-o"),
          dir.filePath(QStringLiteral("x.rba"))},
         1,
         unreadable(badJson, "Fehler im JSON bei Zeichen")},
        {{QStringLiteral("export"), rba, QStringLiteral("--block"), QStringLiteral("1"),
          QStringLiteral("-o"), dir.filePath(QStringLiteral("fehlt/x.bmp"))},
         1,
         "Datei \""},
        {{QStringLiteral("export"), badName, QStringLiteral("-o"),
          dir.filePath(QStringLiteral("x"))},
         1,
         "Der Bildname „ab|c“ ist kein gültiger Dateiname"},
        {{QStringLiteral("render"), tall, QStringLiteral("-o"),
          dir.filePath(QStringLiteral("lang.png"))},
         1,
         "Das Bild wäre 1.008.400 Zeilen hoch; render schreibt höchstens 1.000.000 Zeilen, weil "
         "die meisten Bildprogramme höhere PNGs ablehnen. Lange Credits schreibt export Block für "
         "Block.\n"},
    };
    // Every refused run must also leave standard output empty, whatever its exit code.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.startsWith(QString::fromStdString(c.stderrStart)))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CliTest, SpeaksTheSystemsLanguage)
{
    struct Case {
        const char *locale;
        const char *hint;
    };
    // German and the C locale show the German source text; English and French both get the English
    // hint, so a language without a translation falls back to English.
    const Case cases[] = {
        {"de_DE.UTF-8", "Hilfe: abspannwerk-cli --help\n"},
        {"C", "Hilfe: abspannwerk-cli --help\n"},
        {"en_GB.UTF-8", "Help: abspannwerk-cli --help\n"},
        {"fr_FR.UTF-8", "Help: abspannwerk-cli --help\n"},
    };
    for (const Case &c : cases) {
        const CliRun run = runCli({}, QString::fromLatin1(c.locale));
        EXPECT_EQ(run.exitCode, 2);
        // Only the end is checked, because the hint follows the message about the missing command.
        EXPECT_TRUE(run.err.endsWith(QString::fromLatin1(c.hint)))
            << c.locale << ": " << run.err.toStdString();
    }
}

TEST(CliTest, HelpIsGerman)
{
    // Runs under runCli's default German locale.
    const CliRun run = runCli({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith("Aufruf: abspannwerk-cli BEFEHL"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(CliTest, VersionIsTheBuildsVersion)
{
    const CliRun run = runCli({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    // ABSPANNWERK_VERSION is a string literal joined to the others at compile time, so the
    // expected line is exactly the tool name, the version and a newline.
    EXPECT_EQ(run.out, QByteArray("abspannwerk-cli " ABSPANNWERK_VERSION "\n"));
}

TEST(CliTest, DumpShowsTheExample)
{
    const CliRun run = runCli({QStringLiteral("dump"), example("beispiel.rba")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The output is compared as a parsed object, so key order and spacing do not matter.
    EXPECT_EQ(jsonObject(run.out), jsonObject(contentOf(example("beispiel.json"))));
}

TEST(CliTest, DumpThenBuildGivesTheSameBytes)
{
    QTemporaryDir dir;
    // The JSON that dump prints is the input for build; identical bytes show that build rebuilds
    // the example file exactly.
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
    // One section "Team", then one entry per script sample, each ending in " as X" so that the
    // split word "as" set below splits it.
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
    // Dumping the built .rbu must give back exactly the object that went in, titles, settings and
    // every script included.
    EXPECT_EQ(jsonObject(dumped.out), document);

    const QJsonObject trace = jsonObject(runCli({QStringLiteral("layout"), rbu}).out);
    const QJsonArray pieces = trace.value(QStringLiteral("pieces")).toArray();
    // After the two titles and the section, piece 3 is the first entry's left part: its text up to
    // and including the split word.
    EXPECT_EQ(pieces.at(3).toObject().value(QStringLiteral("text")).toString(),
              scriptSamples().front().name + QStringLiteral(" as"));
    // The last piece is the footer line from the settings.
    EXPECT_EQ(pieces.last().toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("Σ"));

    const QString folder = dir.filePath(QStringLiteral("bloecke"));
    QDir().mkpath(folder);
    // render, export and commands must each accept the .rbu file.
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
    // The PNG is converted to 32-bit colour and compared with the top 300 columns and the PNG's
    // height of the in-process render with default fonts.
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
        // A refused build leaves no output file behind.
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
    // The loaded font set is printed as an object with four members, one for each font.
    EXPECT_EQ(jsonObject(run.out).size(), 4);
}

TEST(CliTest, LayoutTracesEveryPiece)
{
    QTemporaryDir dir;
    // A credits file with a script error in it, passed through the layout command.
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
        // toInt(-1) turns a missing font field into index -1, for which at() gives an undefined
        // value and so an empty object, and the checks below fail.
        return fonts.at(piece.toObject().value(QStringLiteral("font")).toInt(-1)).toObject();
    };
    // Without --fonts the title font has height -27 and is red.
    EXPECT_EQ(fontOf(title).value(QStringLiteral("height")).toInt(), -27);
    EXPECT_EQ(fontOf(title).value(QStringLiteral("colour")).toString(), QStringLiteral("#ff0000"));
    EXPECT_EQ(fontOf(pieces.last()).value(QStringLiteral("size")).toInt(), 12);
    EXPECT_EQ(trace.value(QStringLiteral("messages")).toArray(),
              QJsonArray{QStringLiteral("Fehler im Script!")});
    // Even with a script error, layout still places the pieces and reports the height they use.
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
    // Each error keeps its node index and the command text; node 2 has two errors, so one node can
    // appear more than once.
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
    // Blocks are the used height rounded up to 400 rows; a used height of 450, for example, gives
    // (450 + 399) / 400 = 2.
    const int blocks = (usedHeight + 399) / 400;
    ASSERT_GE(blocks, 2);

    const QString png = dir.filePath(QStringLiteral("bild.png"));
    ASSERT_EQ(runCli(QStringList{QStringLiteral("render")} + input + QStringList{png}).exitCode, 0);
    // render pads the picture to whole blocks, so it is 300 wide and blocks × 400 rows high.
    EXPECT_EQ(QImage(png).size(), QSize(300, blocks * 400));
    // A palette picture, black first, with exactly the pixels of the whole picture.
    CreditsDocument document;
    CreditsFile::load(example("beispiel.rba"), document);
    FontSet fonts;
    FontFile::load(example("schriften.rbs"), fonts);
    const QImage oracle = freshRender(document, fonts);
    EXPECT_EQ(QImage(png).format(), QImage::Format_Indexed8);
    EXPECT_EQ(QImage(png).colorTable().value(0), qRgb(0, 0, 0));
    // Converted back to 32-bit colour, the palette picture must match the in-process render row
    // for row.
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
              oracle.copy(0, 0, 300, blocks * 400));

    const QString folder = dir.filePath(QStringLiteral("bloecke"));
    const CliRun all = runCli(QStringList{QStringLiteral("export")} + input + QStringList{folder});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    QStringList expected;
    // Export names each block after the input file's base name with a two-digit number, such as
    // beispiel01.bmp, and prints each written path on a line of its own.
    for (int block = 1; block <= blocks; ++block)
        expected.append(QDir(folder).filePath(
            QStringLiteral("beispiel%1.bmp").arg(block, 2, 10, QLatin1Char('0'))));
    EXPECT_EQ(QString::fromUtf8(all.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);

    const QString single = dir.filePath(QStringLiteral("zwei.bmp"));
    ASSERT_EQ(runCli(QStringList{QStringLiteral("export")} + input +
                     QStringList{single, QStringLiteral("--block"), QStringLiteral("2")})
                  .exitCode,
              0);
    // One 300 × 400 block as an 8-bit BMP takes 121078 bytes, the same size the BMP writer tests
    // check.
    EXPECT_EQ(contentOf(single).size(), 121078);
    EXPECT_EQ(contentOf(single), contentOf(expected.at(1)));
    // Block 2 holds rows 400 to 799 of the full render.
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
    // Failure to write is not checked; a missing database shows up later as the tool's own error.
    file.open(QIODevice::WriteOnly);
    file.write(database);
    return folder;
}

QByteArray testGameDatabase()
{
    return RealGames::database(QStringLiteral("2003"));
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
    REQUIRE_REAL_GAME_DATA("databases/2003/RPG_RT.ldb");
    QTemporaryDir dir;
    const QString game = gameFolder(dir, "spiel", testGameDatabase());
    const QString rba = example("beispiel.rba");
    const int usedHeight = jsonObject(runCli({QStringLiteral("layout"), rba}).out)
                               .value(QStringLiteral("usedHeight"))
                               .toInt();
    const int blocks = (usedHeight + 399) / 400;
    ASSERT_GE(blocks, 2);

    // Installs with default options only; the expected report below lists the defaults the tool
    // chose.
    const CliRun first = runCli({QStringLiteral("install"), rba, QStringLiteral("--game"), game});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QJsonObject expected{
        {QStringLiteral("engine"), QStringLiteral("2003-1.12")},
        {QStringLiteral("event"), jsonObject(R"({"id": 11, "name": "Abspann"})")},
        {QStringLiteral("pictures"), picturePaths(QStringLiteral("beispiel"), blocks)},
        {QStringLiteral("backup"), QStringLiteral("RPG_RT.ldb.bak")},
        {QStringLiteral("options"),
         jsonObject(R"({"speed": 14, "pictures": [1, 2], "background": "map", "music": "",
                        "hold": 0, "lastBlock": "leave", "end": "caller",
                        "format": "bmp"})")},
        // The database's own events leave pictures 1 and 2 alone; its maps are not beside it.
        {QStringLiteral("picturesInUse"), QJsonArray()},
        {QStringLiteral("freePictures"), QJsonArray{1, 2}},
        {QStringLiteral("warnings"), QJsonArray()}};
    EXPECT_EQ(jsonObject(first.out), expected);
    for (const QJsonValue &picture : picturePaths(QStringLiteral("beispiel"), blocks))
        EXPECT_EQ(contentOf(QDir(game).filePath(picture.toString())).size(), 241078);
    // The backup holds the database exactly as it was before the install.
    EXPECT_EQ(contentOf(game + QStringLiteral("/RPG_RT.ldb.bak")), testGameDatabase());

    // A second install with a new base name and the existing event's name replaces event 11
    // instead of adding one, and the backup goes to .bak2, so the first backup stays.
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
    // Eleven common events after two installs show that the second install replaced the event
    // rather than appending another one.
    ASSERT_EQ(list.size(), 11);
    EXPECT_EQ(list.first().toObject(),
              jsonObject(R"({"id": 1, "name": "Map Events", "trigger": 5, "commands": 35})"));
    // Three commands for the first block, three for each further one, and the erasing of the
    // last picture.
    EXPECT_EQ(list.last().toObject(),
              jsonObject(QStringLiteral(R"({"id": 11, "name": "Abspann", "trigger": 5,
                                            "commands": %1})")
                             .arg(3 + 3 * (blocks - 1) + 1)
                             .toUtf8()));
}

TEST(CliTest, InstallReadsUnicodeCredits)
{
    REQUIRE_REAL_GAME_DATA("databases/2003/RPG_RT.ldb");
    QTemporaryDir dir;
    const QString game = gameFolder(dir, "spiel", testGameDatabase());
    CreditsDocument document;
    // addSection returns the new section, which then becomes the parent of the entry.
    document.addChild(document.addSection(QStringLiteral("Команда")), QStringLiteral("山田"));
    const QString rbu = dir.filePath(QStringLiteral("team.rbu"));
    CreditsFile::save(document, rbu);

    const CliRun run = runCli({QStringLiteral("install"), rbu, QStringLiteral("--game"), game});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The picture base name comes from the .rbu file name, and one short entry fits in one block.
    EXPECT_EQ(jsonObject(run.out).value(QStringLiteral("pictures")),
              picturePaths(QStringLiteral("team"), 1));
}

TEST(CliTest, InstallAndEventsRefuseInGerman)
{
    REQUIRE_REAL_GAME_DATA("databases/2003/RPG_RT.ldb");
    QTemporaryDir dir;
    const QString rba = example("beispiel.rba");
    // A database cut off after its first 200000 bytes, which the tool must report as damaged.
    const QString damaged = gameFolder(dir, "kaputt", testGameDatabase().first(200000));
    const QString good = gameFolder(dir, "gut", testGameDatabase());
    // A folder without any database file.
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

TEST(CliTest, CommandsListWhatInstallWrites)
{
    const QString rba = example("beispiel.rba");
    // The third set writes speed with a decimal comma and names three picture numbers out of
    // order; each set gets its own fresh game folder below.
    const QStringList optionSets[] = {
        {},
        {QStringLiteral("--base"), QStringLiteral("abspann")},
        {QStringLiteral("--speed"), QStringLiteral("9,5"), QStringLiteral("--pictures"),
         QStringLiteral("4,6,2"), QStringLiteral("--background"), QStringLiteral("black"),
         QStringLiteral("--music"), QStringLiteral("Fanfare"), QStringLiteral("--hold"),
         QStringLiteral("2.5"), QStringLiteral("--end"), QStringLiteral("title"),
         QStringLiteral("--format"), QStringLiteral("png")},
        {QStringLiteral("--background"), QStringLiteral("Sterne"), QStringLiteral("--end"),
         QStringLiteral("gameover")},
        {QStringLiteral("--hold"), QStringLiteral("3"), QStringLiteral("--last-block"),
         QStringLiteral("stay")},
    };
    // Maps the command names that the commands output prints before its colon to the event command
    // codes expected in the database.
    const std::map<QString, quint32> codes = {
        {QStringLiteral("Show Picture"), 11110},  {QStringLiteral("Move Picture"), 11120},
        {QStringLiteral("Erase Picture"), 11130}, {QStringLiteral("Wait"), 11410},
        {QStringLiteral("Play BGM"), 11510},      {QStringLiteral("Fade Out BGM"), 11520},
        {QStringLiteral("Game Over"), 12420},     {QStringLiteral("Return to Title Screen"), 12510},
    };
    for (const QStringList &options : optionSets) {
        SCOPED_TRACE(options.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir dir;
        const QString game = gameFolder(dir, "spiel", Lcf::database(Lcf::Release::Rpg2000));
        const CliRun listed = runCli(QStringList{QStringLiteral("commands"), rba} + options);
        ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
        const CliRun installed = runCli(
            QStringList{QStringLiteral("install"), rba, QStringLiteral("--game"), game} + options);
        ASSERT_EQ(installed.exitCode, 0) << installed.err.toStdString();

        std::vector<quint32> listedCodes;
        for (const QString &line :
             QString::fromUtf8(listed.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            listedCodes.push_back(codes.at(line.section(QLatin1Char(':'), 0, 0)));
        std::vector<quint32> writtenCodes;
        const GameDatabase database = GameDatabase::open(game);
        for (const EventCommand &command :
             Lcf::commonEventCommands(database, int(database.commonEvents().size())))
            writtenCodes.push_back(command.code);
        EXPECT_EQ(writtenCodes, listedCodes);
        // The chosen ending decides the last listed command; without one the list ends by erasing
        // picture 2.
        EXPECT_TRUE(listed.out.endsWith(
            options.contains(QStringLiteral("title"))      ? "Return to Title Screen\n"
            : options.contains(QStringLiteral("gameover")) ? "Game Over\n"
            : options.contains(QStringLiteral("stay"))     ? "Wait: 3.0 s\n"
                                                           : "Erase Picture: 2\n"));
    }
}

TEST(CliTest, EndingOptionsAreCheckedAsTyped)
{
    const QString rba = example("beispiel.rba");
    const std::pair<QStringList, QString> cases[] = {
        {{QStringLiteral("--speed"), QStringLiteral("30")},
         QStringLiteral("--speed erwartet Sekunden von 0.5 bis 25.5 in Zehnteln, nicht \"30\"")},
        {{QStringLiteral("--hold"), QStringLiteral("1.25")},
         QStringLiteral("--hold erwartet Sekunden von 0.0 bis 60.0 in Zehnteln, nicht \"1.25\"")},
        {{QStringLiteral("--pictures"), QStringLiteral("1")},
         QStringLiteral("--pictures erwartet zwei oder drei Bildnummern ab 1 wie \"1,2\" oder "
                        "\"2,3,1\", nicht \"1\"")},
        {{QStringLiteral("--end"), QStringLiteral("menu")},
         QStringLiteral("--end erwartet caller|title|gameover, nicht \"menu\"")},
        {{QStringLiteral("--format"), QStringLiteral("gif")},
         QStringLiteral("--format erwartet bmp|png, nicht \"gif\"")},
        {{QStringLiteral("--last-block"), QStringLiteral("bleibt")},
         QStringLiteral("--last-block erwartet leave|stay, nicht \"bleibt\"")},
    };
    // Each malformed value is refused before any work with exit code 2, and the message quotes the
    // value as it was typed.
    for (const auto &[options, message] : cases) {
        const CliRun run = runCli(QStringList{QStringLiteral("commands"), rba} + options);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
    }
    // Each of these values passes its own check, but together they are refused with exit code 1
    // rather than the 2 given for malformed values.
    const CliRun below =
        runCli({QStringLiteral("commands"), rba, QStringLiteral("--background"),
                QStringLiteral("black"), QStringLiteral("--pictures"), QStringLiteral("1,2")});
    EXPECT_EQ(below.exitCode, 1);
    EXPECT_TRUE(below.err.startsWith(
        QStringLiteral("Das Hintergrundbild braucht eine Nummer ab 1 unter denen")))
        << below.err.toStdString();
}
