/*
 * Turns the command-line tool's arguments into an Invocation and supplies the tool's help text.
 * parseCommandLine walks the arguments once. It resolves each option through optionNamed and
 * stores its value with setOption, which hands the ending options to setEndingOption to fill
 * invocation.scroll. Up to two words that are not options become the command and the input. At the
 * end, checkRules compares the options given against that command's entry in the commandRules
 * table. Every problem throws UsageError with a translatable German message: values are checked as
 * they are read, command rules only after all arguments.
 */
#include "cli/CommandLine.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <cmath>

namespace {

// Command-line options as parsed, independent of their spelling. The options from Speed onward
// belong to the scroll settings that setEndingOption fills.
enum class Option {
    Output,
    Fonts,
    Block,
    Base,
    Game,
    Event,
    Speed,
    Pictures,
    Background,
    Music,
    Hold,
    LastBlock,
    End,
    Format
};

// Options that only shape the scrolling ending, so only commands and install accept them.
const QSet<Option> kEndingOptions = {Option::Speed, Option::Pictures, Option::Background,
                                     Option::Music, Option::Hold,     Option::LastBlock,
                                     Option::End,   Option::Format};

// What one command accepts. An option missing from allowed is rejected even if its value parsed
// fine. The needs flags demand -o or --game.
struct CommandRules {
    QSet<Option> allowed;
    bool needsOutput = false;
    bool needsGame = false;
};

const QHash<QString, CommandRules> &commandRules()
{
    // Built once on first use. Aggregate initialisation leaves unlisted flags false, so commands
    // needs neither output nor game, and install needs only --game.
    static const QHash<QString, CommandRules> rules = {
        {QStringLiteral("dump"), {{}, false}},
        {QStringLiteral("build"), {{Option::Output}, true}},
        {QStringLiteral("fonts"), {{}, false}},
        {QStringLiteral("layout"), {{Option::Fonts}, false}},
        {QStringLiteral("render"), {{Option::Fonts, Option::Output}, true}},
        {QStringLiteral("export"),
         {{Option::Fonts, Option::Output, Option::Block, Option::Format}, true}},
        {QStringLiteral("commands"), {QSet<Option>{Option::Fonts, Option::Base} + kEndingOptions}},
        {QStringLiteral("install"),
         {QSet<Option>{Option::Fonts, Option::Base, Option::Game, Option::Event} + kEndingOptions,
          false, true}},
        {QStringLiteral("events"), {{}, false}},
    };
    return rules;
}

// Maps a typed option name to its Option, or nullopt for an unknown name. Names must match
// exactly; the = part has already been cut off by the caller.
std::optional<Option> optionNamed(const QString &name)
{
    static const QHash<QString, Option> ending = {
        {QStringLiteral("--speed"), Option::Speed},
        {QStringLiteral("--pictures"), Option::Pictures},
        {QStringLiteral("--background"), Option::Background},
        {QStringLiteral("--music"), Option::Music},
        {QStringLiteral("--hold"), Option::Hold},
        {QStringLiteral("--last-block"), Option::LastBlock},
        {QStringLiteral("--end"), Option::End},
        {QStringLiteral("--format"), Option::Format},
    };
    if (const auto found = ending.constFind(name); found != ending.cend())
        return *found;
    // -o is the only short alias; -h and --help never reach here because parseCommandLine handles
    // them first.
    if (name == QLatin1String("-o") || name == QLatin1String("--output"))
        return Option::Output;
    if (name == QLatin1String("--fonts"))
        return Option::Fonts;
    if (name == QLatin1String("--block"))
        return Option::Block;
    if (name == QLatin1String("--base"))
        return Option::Base;
    if (name == QLatin1String("--game"))
        return Option::Game;
    if (name == QLatin1String("--event"))
        return Option::Event;
    return std::nullopt;
}

// Rejects anything that is not a whole number of at least 1. For example, "0", "-2" and "abc" all
// throw, with the typed text in the message.
int parseBlock(const QString &value)
{
    bool ok = false;
    const int block = value.toInt(&ok);
    if (!ok || block < 1)
        throw UsageError(QCoreApplication::translate(
                             "CommandLine", "--block erwartet eine Blocknummer ab 1, nicht \"%1\"")
                             .arg(value));
    return block;
}

// Seconds with at most one decimal (point or comma) as tenths, from min to max tenths.
int parseTenths(const QString &option, const QString &value, int min, int max)
{
    bool ok = false;
    // Replacing a comma with a point lets "1,5" parse like "1.5". The copy is needed because value
    // is const.
    const double seconds = QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    const int tenths = int(std::lround(seconds * 10));
    // "1.25" gives 12.5, which rounds to 13 and misses by 0.5, so it is rejected as having two
    // decimals. "0.3" gives 3.0000000000000004, within 1e-6 of 3, so it passes. The range check
    // works in tenths, while the message prints min and max back as seconds, for example 5 as
    // "0.5".
    if (!ok || tenths < min || tenths > max || std::abs(seconds * 10 - tenths) > 1e-6)
        throw UsageError(QCoreApplication::translate(
                             "CommandLine", "%1 erwartet Sekunden von %2 bis %3 in Zehnteln, nicht "
                                            "\"%4\"")
                             .arg(option)
                             .arg(min / 10.0, 0, 'f', 1)
                             .arg(max / 10.0, 0, 'f', 1)
                             .arg(value));
    return tenths;
}

// Fills the picture numbers from a comma-separated list of two or three whole numbers of at least
// 1. For example, "2,3,1" gives first 2, second 3, background 1.
void parsePictures(ScrollOptions &scroll, const QString &value)
{
    const QStringList parts = value.split(QLatin1Char(','));
    std::vector<int> numbers;
    for (const QString &part : parts) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        // Stopping at the first bad part leaves numbers shorter than parts, which the size check
        // below turns into an error. An empty value or a trailing comma fails this way too,
        // because the empty part does not parse.
        if (!ok || number < 1)
            break;
        numbers.push_back(number);
    }
    if (numbers.size() != std::size_t(parts.size()) || numbers.size() < 2 || numbers.size() > 3)
        throw UsageError(
            QCoreApplication::translate("CommandLine",
                                        "--pictures erwartet zwei oder drei Bildnummern ab 1 wie "
                                        "\"1,2\" oder \"2,3,1\", nicht \"%1\"")
                .arg(value));
    scroll.firstPicture = numbers[0];
    scroll.secondPicture = numbers[1];
    // With only two numbers the background picture is set to 0.
    scroll.backgroundPicture = numbers.size() == 3 ? numbers[2] : 0;
}

// Returns the choice whose name equals value exactly, case included, trying the choices in order.
// Otherwise it throws, listing every name joined by '|', such as "bmp|png".
template <typename Choice>
Choice parseChoice(const QString &option, const QString &value,
                   const std::vector<std::pair<const char *, Choice>> &choices)
{
    QStringList names;
    for (const auto &[name, choice] : choices) {
        if (value == QLatin1StringView(name))
            return choice;
        // A name is collected only after it failed to match, so the list is complete only when
        // nothing matched, which is the only time it is used.
        names << QString::fromLatin1(name);
    }
    throw UsageError(QCoreApplication::translate("CommandLine", "%1 erwartet %2, nicht \"%3\"")
                         .arg(option, names.join(QLatin1Char('|')), value));
}

void setEndingOption(ScrollOptions &scroll, Option option, const QString &value)
{
    switch (option) {
    case Option::Speed:
        scroll.tenthsPerBlock =
            parseTenths(QStringLiteral("--speed"), value, ScrollOptions::kMinTenthsPerBlock,
                        ScrollOptions::kMaxTenthsPerBlock);
        break;
    case Option::Pictures:
        parsePictures(scroll, value);
        break;
    case Option::Background:
        // Any word other than "map" or "black" is taken as a picture name.
        scroll.background = value == QLatin1String("map")     ? ScrollOptions::Background::Map
                            : value == QLatin1String("black") ? ScrollOptions::Background::Black
                                                              : ScrollOptions::Background::Picture;
        // The name is cleared for map and black, so a later --background map drops a picture named
        // by an earlier --background.
        scroll.backgroundName =
            scroll.background == ScrollOptions::Background::Picture ? value : QString();
        break;
    case Option::Music:
        scroll.music = value;
        break;
    case Option::Hold:
        scroll.holdTenths =
            parseTenths(QStringLiteral("--hold"), value, 0, ScrollOptions::kMaxHoldTenths);
        break;
    case Option::LastBlock:
        scroll.lastBlockStays = parseChoice<bool>(QStringLiteral("--last-block"), value,
                                                  {{"leave", false}, {"stay", true}});
        break;
    case Option::End:
        scroll.ending =
            parseChoice<ScrollOptions::Ending>(QStringLiteral("--end"), value,
                                               {{"caller", ScrollOptions::Ending::Caller},
                                                {"title", ScrollOptions::Ending::Title},
                                                {"gameover", ScrollOptions::Ending::GameOver}});
        break;
    case Option::Format:
        scroll.format =
            parseChoice<PictureFormat>(QStringLiteral("--format"), value,
                                       {{"bmp", PictureFormat::Bmp}, {"png", PictureFormat::Png}});
        break;
    default:
        break;
    }
}

// Stores one option's value in the invocation as soon as it is read, before the command is known.
// A repeated option overwrites the earlier value, so the last one wins.
void setOption(Invocation &invocation, Option option, const QString &value)
{
    switch (option) {
    case Option::Output:
        invocation.output = value;
        break;
    case Option::Fonts:
        invocation.fontsFile = value;
        break;
    case Option::Block:
        invocation.block = parseBlock(value);
        break;
    case Option::Base:
        invocation.base = value;
        break;
    case Option::Game:
        invocation.gameFolder = value;
        break;
    case Option::Event:
        invocation.eventName = value;
        break;
    default:
        // Every Option not handled above is one of the ending options.
        setEndingOption(invocation.scroll, option, value);
        break;
    }
}

// Checks run in a fixed order: unknown command, missing input, disallowed option, missing -o,
// missing --game. Only the first failure is reported.
void checkRules(const Invocation &invocation, const QHash<Option, QString> &given)
{
    const auto rules = commandRules().constFind(invocation.command);
    if (rules == commandRules().cend())
        throw UsageError(QCoreApplication::translate("CommandLine", "Unbekannter Befehl \"%1\"")
                             .arg(invocation.command));
    // Every command in the table needs a second word, including events, whose word is a folder.
    if (invocation.input.isEmpty())
        throw UsageError(QCoreApplication::translate("CommandLine", "%1: Eingabedatei fehlt")
                             .arg(invocation.command));
    // The message uses the spelling the user typed, for example "-o" rather than "--output". With
    // several disallowed options, the one reported depends on the hash's iteration order.
    for (auto option = given.cbegin(); option != given.cend(); ++option) {
        if (!rules->allowed.contains(option.key()))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "%1 kennt die Option %2 nicht")
                    .arg(invocation.command, option.value()));
    }
    if (rules->needsOutput && invocation.output.isEmpty())
        throw UsageError(QCoreApplication::translate("CommandLine", "%1: Ausgabe mit -o fehlt")
                             .arg(invocation.command));
    if (rules->needsGame && invocation.gameFolder.isEmpty())
        throw UsageError(
            QCoreApplication::translate("CommandLine", "%1: Spielordner mit --game fehlt")
                .arg(invocation.command));
}

} // namespace

// Options may appear anywhere among the two positional words. A bad option value throws as soon as
// it is read, so "dump x --block 0" reports the block number rather than dump not knowing --block.
Invocation parseCommandLine(const QStringList &arguments)
{
    Invocation invocation;
    QHash<Option, QString> given; // as typed, for the messages
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        // Help and version return at once without checking the command or any later arguments.
        // Arguments before them have already been parsed and can still throw.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            invocation.help = true;
            return invocation;
        }
        if (argument == QLatin1String("--version")) {
            invocation.version = true;
            return invocation;
        }
        // A lone "-" counts as a positional word, not as an option.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            positional.append(argument);
            continue;
        }
        QString value;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // "--speed=14" splits into name and value. Since every argument here starts with '-', any
        // '=' found is past position 0.
        if (equals > 0) {
            value = argument.mid(equals + 1);
            argument.truncate(equals);
        } else if (i + 1 < arguments.size()) {
            value = arguments.at(++i);
        } else {
            throw UsageError(
                QCoreApplication::translate("CommandLine", "Option %1 erwartet einen Wert")
                    .arg(argument));
        }
        // The name is looked up only after its value has been taken, so an unknown option also
        // uses up the argument that follows it.
        const std::optional<Option> option = optionNamed(argument);
        if (!option)
            throw UsageError(QCoreApplication::translate("CommandLine", "Unbekannte Option \"%1\"")
                                 .arg(argument));
        setOption(invocation, *option, value);
        // Kept per Option, so a repeated option keeps only its last spelling.
        given.insert(*option, argument);
    }
    if (positional.isEmpty())
        throw UsageError(QCoreApplication::translate("CommandLine", "Kein Befehl angegeben"));
    if (positional.size() > 2)
        throw UsageError(QCoreApplication::translate("CommandLine", "Zu viele Dateinamen: \"%1\"")
                             .arg(positional.at(2)));
    invocation.command = positional.at(0);
    // value(1) gives an empty string when there is only a command, and checkRules then reports the
    // missing input.
    invocation.input = positional.value(1);
    checkRules(invocation, given);
    return invocation;
}

// Returns the translatable usage text shown for -h and --help, listing each command and option
// with its defaults and limits.
QString helpText()
{
    return QCoreApplication::translate(
        "CommandLine",
        "Aufruf: abspannwerk-cli BEFEHL DATEI [OPTIONEN]\n"
        "\n"
        "Liest und schreibt Credits-Dateien (.rba, Unicode: .rbu) und Schriften-Dateien (.rbs)\n"
        "und erzeugt die Bilder des Abspanns ohne Fenster.\n"
        "\n"
        "Befehle:\n"
        "  dump CREDITS.rba             Gibt Titel, Abschnitte und Einträge als JSON aus.\n"
        "  build DOK.json -o CREDITS.rba\n"
        "                               Schreibt eine Credits-Datei aus JSON (Umkehrung von "
        "dump).\n"
        "  fonts SCHRIFTEN.rbs          Gibt die vier Schriften nach dem Laden als JSON aus.\n"
        "  layout CREDITS.rba [--fonts SCHRIFTEN.rbs]\n"
        "                               Gibt die Schriften, jedes gezeichnete Textstück mit\n"
        "                               Lage, Größe und Schrift, die benutzte Höhe und die\n"
        "                               Script-Fehler mit Knoten und Befehl als JSON aus.\n"
        "  render CREDITS.rba [--fonts SCHRIFTEN.rbs] -o BILD.png\n"
        "                               Zeichnet das ganze Bild, 300 Pixel breit, bis zum Ende\n"
        "                               des letzten benutzten 400er-Blocks, als PNG mit\n"
        "                               Farbpalette (Eintrag 0 schwarz, so wenige Bits je Pixel\n"
        "                               wie die Farben zulassen); höchstens 1.000.000 Zeilen\n"
        "                               (2.500 Blöcke), längere Credits mit export.\n"
        "  export CREDITS.rba [--fonts SCHRIFTEN.rbs] [--block N] [--format bmp|png] -o ZIEL\n"
        "                               Mit --block: schreibt Block N als 8-Bit-Bitmap ZIEL.\n"
        "                               Ohne: schreibt jeden benutzten Block in den Ordner ZIEL\n"
        "                               (name01.bmp, name02.bmp, ...) und nennt jede Datei.\n"
        "  commands CREDITS.rba [--fonts SCHRIFTEN.rbs] [--base NAME] [ABSPANN-OPTIONEN]\n"
        "                               Gibt die RPG-Maker-Befehle aus, die install schreibt:\n"
        "                               die Bilder NAME01, NAME02, ... (NAME: ohne --base der\n"
        "                               Name der Credits-Datei) scrollen über den Bildschirm.\n"
        "  install CREDITS.rba --game ORDNER [--fonts SCHRIFTEN.rbs] [--base NAME]\n"
        "          [--event EREIGNIS] [ABSPANN-OPTIONEN]\n"
        "                               Schreibt den Abspann in ein Spiel von RPG Maker\n"
        "                               2000/2003: die Bilder als NAME01.bmp, NAME02.bmp, ...\n"
        "                               (je zwei Blöcke übereinander) nach ORDNER/Picture und\n"
        "                               in ORDNER/RPG_RT.ldb ein gemeinsames Ereignis EREIGNIS\n"
        "                               (ohne --event \"Abspann\"), das sie scrollt; im Spiel\n"
        "                               mit \"Call Event\" aufrufen. Ein Ereignis gleichen\n"
        "                               Namens wird ersetzt. Die alte Datenbank wird vorher als\n"
        "                               RPG_RT.ldb.bak (.bak2, ...) gesichert. Eine Datenbank,\n"
        "                               die sich nicht vollständig lesen lässt, wird abgelehnt,\n"
        "                               ohne dass etwas geschrieben wird. Gibt Version,\n"
        "                               Ereignis, Bilder, Sicherung, die gewählten Optionen und\n"
        "                               die Stellen, an denen das Spiel die Bildnummern selbst\n"
        "                               benutzt, mit freien Nummern als JSON aus.\n"
        "  events ORDNER                Gibt die Version von RPG Maker und die gemeinsamen\n"
        "                               Ereignisse des Spiels in ORDNER als JSON aus.\n"
        "\n"
        "Optionen:\n"
        "  -o, --output PFAD            Ausgabedatei, bei export ohne --block ein Ordner\n"
        "  --fonts DATEI                Schriften aus dieser Datei statt der Standardschriften\n"
        "  --block N                    Nummer des Blocks, ab 1 (Zeilen (N-1)*400 bis N*400-1)\n"
        "  --base NAME                  Name der Bilder in der Befehlsliste und im Spiel\n"
        "  --game ORDNER                Ordner des Spiels, in dem RPG_RT.ldb liegt\n"
        "  --event NAME                 Name des gemeinsamen Ereignisses (Standard: Abspann)\n"
        "\n"
        "Abspann-Optionen (commands und install):\n"
        "  --speed SEKUNDEN             Zeit je Block (400 Pixel), 0.5 bis 25.5 (Standard 14.0)\n"
        "  --pictures N,M[,H]           Bildnummern der Blöcke und des Hintergrunds (Standard\n"
        "                               1,2; mit Hintergrund 2,3,1: er braucht die kleinste)\n"
        "  --background map|black|BILD  Hinter dem Abspann: die Karte (Standard), Schwarz oder\n"
        "                               ein Bild aus Picture/ (Name ohne Endung)\n"
        "  --music NAME                 Spielt NAME aus Music/ zu Beginn und blendet es am Ende\n"
        "                               aus (Standard: die laufende Musik bleibt)\n"
        "  --hold SEKUNDEN              Hält den letzten Block so lange in der Bildmitte an\n"
        "                               (Standard 0: kein Halt)\n"
        "  --last-block leave|stay      Der letzte Block verlässt danach den Bildschirm\n"
        "                               (Standard) oder bleibt in der Bildmitte stehen\n"
        "  --end caller|title|gameover  Danach: zurück zum Aufrufer (Standard), zum Titelbild\n"
        "                               oder Game Over\n"
        "  --format bmp|png             Bilder als 8-Bit-Bitmap (Standard) oder 8-Bit-PNG\n"
        "                               (auch für export)\n"
        "  -h, --help                   Zeigt diese Hilfe\n"
        "  --version                    Zeigt die Version\n"
        "\n"
        "Rückgabewert: 0 bei Erfolg, 1 bei einem Datei- oder Inhaltsfehler, 2 bei falschem\n"
        "Aufruf. Fehler stehen auf der Standardfehlerausgabe.\n");
}
