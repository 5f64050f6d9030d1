/*
 * Turns each command of the tool into work on files, with its printed output going to out. Most
 * commands load a credits file and render it once through renderInput. They then hand the
 * picture's layout, blocks or single-pass source to a writer or the game installer. JSON reports
 * go to out, either as one indented document or, for layout, in pieces. runCommand picks the
 * function by the command name parseCommandLine accepted.
 */
#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "cli/CreditsRendering.h"
#include "core/Errors.h"
#include "core/FileAccess.h"
#include "document/CreditsDocument.h"
#include "document/CreditsFile.h"
#include "document/DocumentJson.h"
#include "export/Blocks.h"
#include "export/BmpWriter.h"
#include "export/EndingCommands.h"
#include "export/PictureCommands.h"
#include "export/PictureFile.h"
#include "export/PictureSet.h"
#include "export/PngWriter.h"
#include "fonts/FontFile.h"
#include "fonts/FontJson.h"
#include "fonts/FontSet.h"
#include "game/CreditsInstaller.h"
#include "game/GameDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <functional>

namespace {

// Without --fonts the credits render with a default-constructed FontSet; with it, the file's
// records are loaded over that set.
FontSet loadFonts(const Invocation &invocation)
{
    FontSet fonts;
    if (!invocation.fontsFile.isEmpty())
        FontFile::load(invocation.fontsFile, fonts);
    return fonts;
}

RenderedCredits renderInput(const Invocation &invocation)
{
    CreditsDocument document;
    CreditsFile::load(invocation.input, document);
    return renderCredits(document, loadFonts(invocation));
}

// No rendering happens here; dump only converts the loaded document to JSON, so fonts play no
// part.
void dump(const Invocation &invocation, QIODevice &out)
{
    CreditsDocument document;
    CreditsFile::load(invocation.input, document);
    out.write(DocumentJson::toJson(document));
}

// An ".rba" that could not hold the credits is refused before anything is written, naming the
// first character it cannot hold and the way out.
void checkFitsAnsi(const CreditsDocument &document, const QString &fileName)
{
    // The code point is shown as at least four upper-case hex digits: U+20AC prints "20AC", while
    // U+1F600 keeps all five digits, "1F600".
    if (const std::optional<char32_t> character = CreditsFile::firstAnsiUnstorable(document)) {
        throw AbspannwerkError(
            QCoreApplication::translate("Commands",
                                        "Die Datei „%1“ kann das Zeichen „%2“ (U+%3) nicht "
                                        "aufnehmen; eine Ausgabe auf .rbu nimmt jedes Zeichen auf")
                .arg(
                    fileName, QString::fromUcs4(&*character, 1),
                    QStringLiteral("%1").arg(uint(*character), 4, 16, QLatin1Char('0')).toUpper()));
    }
}

// The input is JSON and the output a credits file. The Ansi check runs before save, so a refused
// ".rba" leaves the output untouched. Nothing is printed.
void build(const Invocation &invocation, QIODevice &)
{
    CreditsDocument document;
    FileAccess::readingNamed(invocation.input, [&] {
        DocumentJson::fromJson(FileAccess::openForReading(invocation.input)->readAll(), document);
    });
    // Only the ".rba" format is checked; any other output format is saved without it.
    if (CreditsFile::formatFor(invocation.output) == CreditsFile::Format::Ansi)
        checkFitsAnsi(document, invocation.output);
    CreditsFile::save(document, invocation.output);
}

void fonts(const Invocation &invocation, QIODevice &out)
{
    FontSet fonts;
    FontFile::load(invocation.input, fonts);
    out.write(fontSetToJson(fonts));
}

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray compactJson(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Every unknown script command of the pass with the node it stands in, by absolute index.
QJsonArray scriptErrorsToJson(const CreditsPicture &picture)
{
    QJsonArray errors;
    for (const ScriptError &error : picture.scriptErrors()) {
        errors.append(QJsonObject{{QStringLiteral("node"), error.nodeIndex},
                                  {QStringLiteral("command"), error.command}});
    }
    return errors;
}

// The trace is written piece by piece: long credits have hundreds of thousands of pieces, too
// many to hold as one JSON document. Each piece names its font by its place in "fonts".
void layout(const Invocation &invocation, QIODevice &out)
{
    const RenderedCredits rendered = renderInput(invocation);
    const PictureLayout &layout = rendered.picture.layout();
    QJsonArray fonts;
    for (const CreditsFont &font : layout.fonts())
        fonts.append(fontToJson(font));
    out.write("{\n    \"fonts\": " + compactJson(fonts) + ",\n    \"pieces\": [");
    // The first piece is preceded by a line break alone, and every later one by a comma, so the
    // array never ends in a stray comma.
    QByteArray separator = "\n        ";
    for (const DrawOperation &operation : layout.operations()) {
        // Only text operations are traced; every other kind of draw operation is skipped.
        if (operation.kind != DrawOperation::Kind::Text)
            continue;
        const QRect &cell = operation.rect;
        out.write(separator +
                  compactJson(QJsonObject{{QStringLiteral("text"), operation.text},
                                          {QStringLiteral("x"), cell.x()},
                                          {QStringLiteral("y"), cell.y()},
                                          {QStringLiteral("width"), cell.width()},
                                          {QStringLiteral("height"), cell.height()},
                                          {QStringLiteral("font"), operation.fontIndex}}));
        separator = ",\n        ";
    }
    // usedHeight is in picture rows, the same measure render rounds up to whole blocks.
    out.write("\n    ],\n    \"usedHeight\": " + QByteArray::number(layout.usedHeight()) +
              ",\n    \"messages\": " + compactJson(QJsonArray::fromStringList(rendered.messages)) +
              ",\n    \"scriptErrors\": " + compactJson(scriptErrorsToJson(rendered.picture)) +
              "\n}\n");
}

void render(const Invocation &invocation, QIODevice &)
{
    RenderedCredits rendered = renderInput(invocation);
    CreditsPicture &picture = rendered.picture;
    // The height is rounded up to whole blocks before the limit check, so rows may exceed
    // usedHeight by up to one block less one row.
    const int rows = blockCount(picture.usedHeight()) * kBlockHeight;
    // The check runs before any encoding, so an oversized picture is refused without writing a
    // file. Both numbers are shown with German digit grouping.
    if (rows > PngWriter::kMaxRows)
        throw AbspannwerkError(
            QCoreApplication::translate("Commands",
                                        "Das Bild wäre %1 Zeilen hoch; render schreibt höchstens "
                                        "%2 Zeilen, weil die meisten Bildprogramme höhere PNGs "
                                        "ablehnen. Lange Credits schreibt export Block für Block.")
                .arg(QLocale(QLocale::German).toString(rows),
                     QLocale(QLocale::German).toString(PngWriter::kMaxRows)));
    const QByteArray png = PngWriter::toBytes(
        picture.layout().colours(), blockCount(picture.usedHeight()), picture.singlePassSource());
    PictureFile::save(png, invocation.output);
}

void exportBlocks(const Invocation &invocation, QIODevice &out)
{
    RenderedCredits rendered = renderInput(invocation);
    CreditsPicture &picture = rendered.picture;
    // With --block only that one block is written, as a BMP at the output path; no file names are
    // printed.
    if (invocation.block) {
        BmpWriter::save(picture.block(*invocation.block), invocation.output);
        return;
    }
    const PictureSet pictures(invocation.output, QFileInfo(invocation.input).completeBaseName(),
                              blockCount(picture.usedHeight()), invocation.scroll.format);
    // The callback runs once per written picture. It prints that picture's path in the local
    // file-name encoding, one per line, as the files appear.
    pictures.write(picture.singlePassSource(), [&out, &pictures](int written) {
        out.write(QFile::encodeName(pictures.filePath(written)) + '\n');
    });
}

// The pictures' name from --base, or else from the credits file.
QString pictureBase(const Invocation &invocation)
{
    // An empty --base counts as not given; "credits.rba" then gives "credits".
    return invocation.base.isEmpty() ? QFileInfo(invocation.input).completeBaseName()
                                     : invocation.base;
}

void pictureCommandList(const Invocation &invocation, QIODevice &out)
{
    const RenderedCredits rendered = renderInput(invocation);
    const QString base = pictureBase(invocation);
    // The same base names the pictures and is passed to the ending commands, so both refer to the
    // same files.
    const QStringList names = blockPictureNames(base, blockCount(rendered.picture.usedHeight()));
    out.write(formatCommandList(EndingCommands::commands(names, invocation.scroll, base)).toUtf8());
}

QString backgroundName(const ScrollOptions &scroll)
{
    switch (scroll.background) {
    case ScrollOptions::Background::Map:
        return QStringLiteral("map");
    case ScrollOptions::Background::Black:
        return QStringLiteral("black");
    case ScrollOptions::Background::Picture:
        return scroll.backgroundName;
    }
    // Reached only for a value outside the enum, which then gives an empty string.
    return QString();
}

QString endingName(ScrollOptions::Ending ending)
{
    switch (ending) {
    case ScrollOptions::Ending::Caller:
        return QStringLiteral("caller");
    case ScrollOptions::Ending::Title:
        return QStringLiteral("title");
    case ScrollOptions::Ending::GameOver:
        return QStringLiteral("gameover");
    }
    return QString();
}

// The choices as install applied them, picture numbers resolved.
QJsonObject choicesToJson(const ScrollOptions &scroll, const EndingCommands::Pictures &pictures)
{
    // Picture numbers in order: the first, the second, then the background's only when the check
    // resolved one.
    QJsonArray numbers{pictures.first, pictures.second};
    if (pictures.background)
        numbers.append(*pictures.background);
    // Tenths become seconds, so a tenthsPerBlock of 25 reports a speed of 2.5 and a holdTenths of
    // 15 a hold of 1.5.
    return {{QStringLiteral("speed"), scroll.tenthsPerBlock / 10.0},
            {QStringLiteral("pictures"), numbers},
            {QStringLiteral("background"), backgroundName(scroll)},
            {QStringLiteral("music"), scroll.music},
            {QStringLiteral("hold"), scroll.holdTenths / 10.0},
            {QStringLiteral("lastBlock"),
             scroll.lastBlockStays ? QStringLiteral("stay") : QStringLiteral("leave")},
            {QStringLiteral("end"), endingName(scroll.ending)},
            {QStringLiteral("format"), pictureFormatName(scroll.format)}};
}

QJsonArray picturesInUseToJson(const std::vector<PictureInUse> &inUse)
{
    QJsonArray uses;
    for (const PictureInUse &use : inUse)
        uses.append(
            QJsonObject{{QStringLiteral("picture"), use.number},
                        {QStringLiteral("places"), QJsonArray::fromStringList(use.places)}});
    return uses;
}

void install(const Invocation &invocation, QIODevice &out)
{
    RenderedCredits rendered = renderInput(invocation);
    CreditsInstallation installation;
    installation.gameFolder = invocation.gameFolder;
    // An empty --event leaves installation.eventName at whatever CreditsInstallation starts with.
    if (!invocation.eventName.isEmpty())
        installation.eventName = invocation.eventName;
    installation.pictureBase = pictureBase(invocation);
    installation.blockCount = blockCount(rendered.picture.usedHeight());
    installation.options = invocation.scroll;
    // The check runs before install, and its resolved picture numbers, pictures in use, free
    // numbers and warnings make up half of the report.
    const InstallationCheck check = CreditsInstaller::check(installation);
    const InstallationResult result =
        CreditsInstaller::install(installation, rendered.picture.singlePassSource());
    const QJsonObject report{
        {QStringLiteral("engine"), gameEngineName(result.engine)},
        {QStringLiteral("event"), QJsonObject{{QStringLiteral("id"), result.eventId},
                                              {QStringLiteral("name"), result.eventName}}},
        {QStringLiteral("pictures"), QJsonArray::fromStringList(result.pictures)},
        {QStringLiteral("backup"), result.backup},
        {QStringLiteral("options"), choicesToJson(invocation.scroll, check.pictures)},
        {QStringLiteral("picturesInUse"), picturesInUseToJson(check.picturesInUse)},
        {QStringLiteral("freePictures"),
         QJsonArray::fromVariantList(
             QVariantList(check.freePictures.begin(), check.freePictures.end()))},
        {QStringLiteral("warnings"), QJsonArray::fromStringList(check.warnings)}};
    out.write(QJsonDocument(report).toJson(QJsonDocument::Indented));
}

void commonEvents(const Invocation &invocation, QIODevice &out)
{
    // The input here is a game database, not a credits file; its engine and common events are
    // listed without any change.
    const GameDatabase database = GameDatabase::open(invocation.input);
    QJsonArray events;
    for (const CommonEventInfo &event : database.commonEvents()) {
        events.append(QJsonObject{{QStringLiteral("id"), event.id},
                                  {QStringLiteral("name"), event.name},
                                  {QStringLiteral("trigger"), event.trigger},
                                  {QStringLiteral("commands"), event.commandCount}});
    }
    const QJsonObject report{{QStringLiteral("engine"), gameEngineName(database.engine())},
                             {QStringLiteral("events"), events}};
    out.write(QJsonDocument(report).toJson(QJsonDocument::Indented));
}

} // namespace

void runCommand(const Invocation &invocation, QIODevice &out)
{
    using Command = std::function<void(const Invocation &, QIODevice &)>;
    static const QHash<QString, Command> commands = {
        {QStringLiteral("dump"), dump},
        {QStringLiteral("build"), build},
        {QStringLiteral("fonts"), fonts},
        {QStringLiteral("layout"), layout},
        {QStringLiteral("render"), render},
        {QStringLiteral("export"), exportBlocks},
        {QStringLiteral("commands"), pictureCommandList},
        {QStringLiteral("install"), install},
        {QStringLiteral("events"), commonEvents},
    };
    // Relies on parseCommandLine having refused unknown commands. An unlisted name yields an empty
    // std::function, and calling it throws std::bad_function_call.
    commands.value(invocation.command)(invocation, out);
}
