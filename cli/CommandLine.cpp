#include "cli/CommandLine.h"

#include <QHash>
#include <QSet>

namespace {

enum class Option { Output, Fonts, Block, Base, Game, Event };

struct CommandRules {
    QSet<Option> allowed;
    bool needsOutput = false;
    bool needsGame = false;
};

const QHash<QString, CommandRules> &commandRules()
{
    static const QHash<QString, CommandRules> rules = {
        {QStringLiteral("dump"), {{}, false}},
        {QStringLiteral("build"), {{Option::Output}, true}},
        {QStringLiteral("fonts"), {{}, false}},
        {QStringLiteral("layout"), {{Option::Fonts}, false}},
        {QStringLiteral("render"), {{Option::Fonts, Option::Output}, true}},
        {QStringLiteral("export"), {{Option::Fonts, Option::Output, Option::Block}, true}},
        {QStringLiteral("commands"), {{Option::Fonts, Option::Base}, false}},
        {QStringLiteral("install"),
         {{Option::Fonts, Option::Base, Option::Game, Option::Event}, false, true}},
        {QStringLiteral("events"), {{}, false}},
    };
    return rules;
}

std::optional<Option> optionNamed(const QString &name)
{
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

int parseBlock(const QString &value)
{
    bool ok = false;
    const int block = value.toInt(&ok);
    if (!ok || block < 1)
        throw UsageError(
            QStringLiteral("--block erwartet eine Blocknummer ab 1, nicht \"%1\"").arg(value));
    return block;
}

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
    }
}

void checkRules(const Invocation &invocation, const QHash<Option, QString> &given)
{
    const auto rules = commandRules().constFind(invocation.command);
    if (rules == commandRules().cend())
        throw UsageError(QStringLiteral("Unbekannter Befehl \"%1\"").arg(invocation.command));
    if (invocation.input.isEmpty())
        throw UsageError(QStringLiteral("%1: Eingabedatei fehlt").arg(invocation.command));
    for (auto option = given.cbegin(); option != given.cend(); ++option) {
        if (!rules->allowed.contains(option.key()))
            throw UsageError(QStringLiteral("%1 kennt die Option %2 nicht")
                                 .arg(invocation.command, option.value()));
    }
    if (rules->needsOutput && invocation.output.isEmpty())
        throw UsageError(QStringLiteral("%1: Ausgabe mit -o fehlt").arg(invocation.command));
    if (rules->needsGame && invocation.gameFolder.isEmpty())
        throw UsageError(
            QStringLiteral("%1: Spielordner mit --game fehlt").arg(invocation.command));
}

} // namespace

Invocation parseCommandLine(const QStringList &arguments)
{
    Invocation invocation;
    QHash<Option, QString> given; // as typed, for the messages
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            invocation.help = true;
            return invocation;
        }
        if (argument == QLatin1String("--version")) {
            invocation.version = true;
            return invocation;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            positional.append(argument);
            continue;
        }
        QString value;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals > 0) {
            value = argument.mid(equals + 1);
            argument.truncate(equals);
        } else if (i + 1 < arguments.size()) {
            value = arguments.at(++i);
        } else {
            throw UsageError(QStringLiteral("Option %1 erwartet einen Wert").arg(argument));
        }
        const std::optional<Option> option = optionNamed(argument);
        if (!option)
            throw UsageError(QStringLiteral("Unbekannte Option \"%1\"").arg(argument));
        setOption(invocation, *option, value);
        given.insert(*option, argument);
    }
    if (positional.isEmpty())
        throw UsageError(QStringLiteral("Kein Befehl angegeben"));
    if (positional.size() > 2)
        throw UsageError(QStringLiteral("Zu viele Dateinamen: \"%1\"").arg(positional.at(2)));
    invocation.command = positional.at(0);
    invocation.input = positional.value(1);
    checkRules(invocation, given);
    return invocation;
}

QString helpText()
{
    return QStringLiteral(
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
        "                               des letzten benutzten 400er-Blocks, als 8-Bit-PNG mit\n"
        "                               Farbpalette (Eintrag 0 schwarz).\n"
        "  export CREDITS.rba [--fonts SCHRIFTEN.rbs] [--block N] -o ZIEL\n"
        "                               Mit --block: schreibt Block N als 8-Bit-Bitmap ZIEL.\n"
        "                               Ohne: schreibt jeden benutzten Block in den Ordner ZIEL\n"
        "                               (name01.bmp, name02.bmp, ...) und nennt jede Datei.\n"
        "  commands CREDITS.rba [--fonts SCHRIFTEN.rbs] [--base NAME]\n"
        "                               Gibt die RPG-Maker-Befehle aus, die die Blöcke\n"
        "                               NAME01, NAME02, ... über den Bildschirm scrollen\n"
        "                               (NAME: ohne --base der Name der Credits-Datei).\n"
        "  install CREDITS.rba --game ORDNER [--fonts SCHRIFTEN.rbs] [--base NAME]\n"
        "          [--event EREIGNIS]\n"
        "                               Schreibt den Abspann in ein Spiel von RPG Maker\n"
        "                               2000/2003: die Blöcke als NAME01.bmp, NAME02.bmp, ...\n"
        "                               nach ORDNER/Picture und in ORDNER/RPG_RT.ldb ein\n"
        "                               gemeinsames Ereignis EREIGNIS (ohne --event\n"
        "                               \"Abspann\"), das sie scrollt; im Spiel mit\n"
        "                               \"Call Event\" aufrufen. Ein Ereignis gleichen Namens\n"
        "                               wird ersetzt. Die alte Datenbank wird vorher als\n"
        "                               RPG_RT.ldb.bak (.bak2, ...) gesichert. Eine Datenbank,\n"
        "                               die sich nicht vollständig lesen lässt, wird abgelehnt,\n"
        "                               ohne dass etwas geschrieben wird. Gibt Version,\n"
        "                               Ereignis, Bilder und Sicherung als JSON aus.\n"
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
        "  -h, --help                   Zeigt diese Hilfe\n"
        "  --version                    Zeigt die Version\n"
        "\n"
        "Rückgabewert: 0 bei Erfolg, 1 bei einem Datei- oder Inhaltsfehler, 2 bei falschem\n"
        "Aufruf. Fehler stehen auf der Standardfehlerausgabe.\n");
}
