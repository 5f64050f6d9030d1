/*
 * Checks and installs credits in a game folder. GameInstallTarget reads the database, the picture
 * usage and the folder listings once. check() reports the event id, the existing files, the
 * picture numbers in use and the warnings, and writes nothing. install() writes the block
 * pictures, an optional black background and a backup, and then the spliced database. Before the
 * first file is written, install() makes every refusal it can: request, names, picture limit,
 * splice, write access and block sizes.
 */
#include "game/CreditsInstaller.h"

#include "core/Errors.h"
#include "core/FileAccess.h"
#include "core/FileErrors.h"
#include "export/Blocks.h"
#include "export/BmpWriter.h"
#include "export/PictureFile.h"
#include "export/PictureSet.h"
#include "game/CommonEventSplice.h"
#include "game/EventCommandEncoder.h"
#include "game/GameCodePage.h"
#include "game/GameDatabaseError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kPictureFolder = QStringLiteral("Picture");
const QString kMusicFolder = QStringLiteral("Music");
const QString kBackupSuffix = QStringLiteral(".bak");

// What is refused about the credits before their game is read.
void checkRequest(const CreditsInstallation &credits)
{
    if (credits.eventName.isEmpty())
        throw GameDatabaseError(
            QCoreApplication::translate("CreditsInstaller", "Der Name des Ereignisses ist leer"));
    // A base name that the picture set refuses is rethrown as this module's error type.
    if (const std::optional<QString> refusal = PictureSet::baseNameRefusal(credits.pictureBase))
        throw GameDatabaseError(*refusal);
    if (credits.blockCount < 1)
        throw GameDatabaseError(QCoreApplication::translate(
            "CreditsInstaller", "Der Abspann hat keine Blöcke, es gibt nichts zu schreiben"));
    // pictures() is called only for its refusal of the options. The result is dropped and an
    // AbspannwerkError is rethrown as a GameDatabaseError.
    try {
        EndingCommands::pictures(credits.options);
    } catch (const AbspannwerkError &error) {
        throw GameDatabaseError(error.message());
    }
}

std::vector<int> numbersOf(const EndingCommands::Pictures &pictures)
{
    // The background number is added only when the options have one, so the list holds two or
    // three numbers.
    std::vector<int> numbers{pictures.first, pictures.second};
    if (pictures.background)
        numbers.push_back(*pictures.background);
    return numbers;
}

// Refuses a number above what every release of the engine shows (the original runtime crashes
// on it) and warns of one that only later releases show.
QStringList checkPictureLimit(const EndingCommands::Pictures &pictures, GameEngine engine)
{
    const PictureLimit limit = pictureLimit(engine);
    QStringList warnings;
    for (int number : numbersOf(pictures)) {
        // The refusal is checked before the warning, so a number above possible throws without
        // also warning.
        if (number > limit.possible)
            throw GameDatabaseError(
                QCoreApplication::translate(
                    "CreditsInstaller", "Bild %1 gibt es in %2 nicht: es zeigt höchstens %3 Bilder")
                    .arg(number)
                    .arg(gameEngineTitle(engine))
                    .arg(limit.possible));
        if (number > limit.sure)
            warnings << QCoreApplication::translate(
                            "CreditsInstaller",
                            "Bild %1 zeigt %2 erst in neueren Versionen (ältere zeigen "
                            "höchstens %3 Bilder); welche Version das Spiel nutzt, "
                            "lässt sich nicht erkennen")
                            .arg(number)
                            .arg(gameEngineTitle(engine))
                            .arg(limit.sure);
    }
    return warnings;
}

// Games copied from Windows may spell a folder in any case.
QString folderIn(const QDir &gameFolder, const QString &name)
{
    const QStringList found = gameFolder.entryList({name}, QDir::Dirs);
    // Without QDir::CaseSensitive the filter matches any case. An exact match wins, then the first
    // match listed. With no match at all, the name is returned as given.
    return found.isEmpty() || found.contains(name) ? name : found.first();
}

// The files of a folder of the game by the name the game's events give them.
QStringList namesWithoutExtension(const QDir &gameFolder, const QString &name)
{
    QStringList names;
    const QDir folder(gameFolder.filePath(folderIn(gameFolder, name)));
    // completeBaseName() drops only the last extension, so "a.b.png" gives "a.b". The same name in
    // two formats counts once after removeDuplicates().
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        names << file.completeBaseName();
    names.removeDuplicates();
    return names;
}

// The credits' common event as the game would hold it, its names in the game's code page.
struct CreditsEvent {
    QByteArray nameBytes;
    std::optional<int> existingId; // a common event of that name, replaced in place
    int id = 0;
    std::vector<EventCommand> commands;
};

CreditsEvent eventIn(const GameDatabase &database, const CreditsInstallation &credits)
{
    CreditsEvent event;
    event.nameBytes = GameCodePage::encode(
        credits.eventName,
        QCoreApplication::translate("CreditsInstaller", "Der Name des Ereignisses"));
    // An event whose encoded name matches is replaced in place. Otherwise the id is one past the
    // last event, which is the only new id splice() accepts.
    event.existingId = database.commonEventId(event.nameBytes);
    event.id = event.existingId.value_or(int(database.commonEvents().size()) + 1);
    event.commands = EventCommandEncoder::encode(
        EndingCommands::commands(blockPictureNames(credits.pictureBase, credits.blockCount),
                                 credits.options, credits.pictureBase),
        database.engine());
    // The background name is encoded only so that a name the code page cannot hold is refused; the
    // bytes are dropped.
    if (!credits.options.backgroundName.isEmpty())
        GameCodePage::encode(credits.options.backgroundName,
                             QCoreApplication::translate("CreditsInstaller", "Der Bildname"));
    return event;
}

QStringList relativePaths(const QString &pictureFolder, const QStringList &fileNames)
{
    QStringList paths;
    for (const QString &name : fileNames)
        paths << pictureFolder + QLatin1Char('/') + name;
    return paths;
}

// Access as this process has it, with its effective user: a read-only database or folder is
// refused before the pictures are written.
bool mayWrite(const QString &path)
{
    // AT_EACCESS checks with the effective user and group instead of the real ones.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

void checkWriteAccess(const QString &databaseFile, const QString &gameFolder,
                      const PictureSet &pictures)
{
    QStringList targets{databaseFile, QDir(gameFolder).path()};
    const QDir pictureFolder(pictures.folder());
    // A picture folder that is not there yet is left out of the check. The game folder is always
    // included.
    if (QFileInfo::exists(pictureFolder.path()))
        targets << pictureFolder.path();
    // Existing pictures that install() will write over must be writable as well.
    for (const QString &picture : pictures.existingFileNames())
        targets << pictureFolder.filePath(picture);
    for (const QString &target : targets) {
        if (!mayWrite(target))
            throw GameDatabaseError(
                QCoreApplication::translate("CreditsInstaller",
                                            "„%1“ ist schreibgeschützt; es wurde nichts "
                                            "geschrieben")
                    .arg(shownPath(target)));
    }
}

// Block number of the source, refused unless it has a block's size.
QImage checkedBlock(int number, const BlockSource &block)
{
    QImage image = block(number);
    // Any size other than a block's, including an empty image, is refused.
    if (image.size() != QSize(kBlockWidth, kBlockHeight))
        throw AbspannwerkError(
            QCoreApplication::translate("CreditsInstaller",
                                        "Block %1 ist %2 x %3 Pixel groß statt %4 x %5")
                .arg(number)
                .arg(image.width())
                .arg(image.height())
                .arg(kBlockWidth)
                .arg(kBlockHeight));
    return image;
}

// The black background's file in the format of the credits: a palette of one colour, written
// as 8 bits a pixel, as the runtime reads pictures.
QByteArray blackPictureBytes(PictureFormat format)
{
    const QImage black = EndingCommands::blackPicture();
    if (format == PictureFormat::Bmp)
        return BmpWriter::toBytes(black);
    QImage indexed = black.convertToFormat(QImage::Format_Indexed8);
    // All 256 palette entries are black, so the picture shows one colour whatever index the
    // conversion chose.
    indexed.setColorTable(QList<QRgb>(256, qRgb(0, 0, 0)));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    indexed.save(&buffer, "PNG");
    return buffer.data();
}

// Every block is drawn once to be checked before anything is written, and drawn again to be
// written, so that long credits never have all their pictures in memory at once.
void checkBlocks(int count, const BlockSource &block)
{
    for (int number = 1; number <= count; ++number)
        checkedBlock(number, block);
}

// Writes the copy under a name no file has yet and flushes it to the disk, so that it is there
// before the database is touched.
QString writeBackup(const QString &databaseFile, const QByteArray &bytes)
{
    for (int number = 1;; ++number) {
        const QString name =
            databaseFile + kBackupSuffix + (number > 1 ? QString::number(number) : QString());
        const QFileInfo info(name);
        // A dangling symlink does not exist as far as exists() is concerned, but it is still
        // skipped rather than written through. For example, a taken ".bak" moves the name on to
        // ".bak2".
        if (info.exists() || info.isSymLink())
            continue;
        QFile file(name);
        // errno is cleared first, so a failure that sets no errno reports EIO rather than an old
        // value.
        errno = 0;
        // NewOnly makes the open fail if the name has appeared since the check. fsync puts the
        // copy on disk before the database is replaced.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
            file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0)
            return info.fileName();
        const int error = errno != 0 ? errno : EIO;
        file.remove();
        throw GameDatabaseError(QCoreApplication::translate(
                                    "CreditsInstaller",
                                    "Die Sicherungskopie „%1“ lässt sich nicht schreiben: %2. Die "
                                    "Spieldatenbank ist unverändert")
                                    .arg(shownPath(name), FileErrors::reasonForErrno(error)));
    }
}

void writeDatabase(const QString &databaseFile, const QByteArray &bytes,
                   const QString &pictureFolder, const QString &backup)
{
    try {
        FileAccess::saveBytes(databaseFile, bytes);
    } catch (const FileError &error) {
        // The pictures and the backup are written before the database, so the message says they
        // already exist.
        throw GameDatabaseError(
            QCoreApplication::translate(
                "CreditsInstaller",
                "Die Spieldatenbank „%1“ lässt sich nicht schreiben: %2. Sie ist "
                "unverändert; die Bilder liegen schon in %3/, die Sicherungskopie in "
                "„%4“")
                .arg(shownPath(databaseFile), FileError::messageFor(error.kind()), pictureFolder,
                     backup));
    }
}

} // namespace

// m_usage is built from m_database, so m_database must be declared before it for the initialiser
// to see a constructed database.
GameInstallTarget::GameInstallTarget(const QString &gameFolder)
    : m_gameFolder(gameFolder), m_database(GameDatabase::open(gameFolder)),
      m_usage(m_database, gameFolder), m_databaseFile(GameDatabase::fileIn(gameFolder)),
      m_pictureFolder(folderIn(QDir(gameFolder), kPictureFolder)),
      m_pictureNames(namesWithoutExtension(QDir(gameFolder), kPictureFolder)),
      m_musicNames(namesWithoutExtension(QDir(gameFolder), kMusicFolder))
{
}

QString GameInstallTarget::pictureFile(const QString &name) const
{
    const QDir folder(QDir(m_gameFolder).filePath(m_pictureFolder));
    // The base name is compared without regard to case, and the first match in name order wins. An
    // empty QString means no such picture exists.
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (file.completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return file.absoluteFilePath();
    }
    return QString();
}

InstallationCheck GameInstallTarget::check(const CreditsInstallation &credits) const
{
    checkRequest(credits);
    const CreditsEvent event = eventIn(m_database, credits);
    InstallationCheck check;
    check.engine = m_database.engine();
    check.existingEventId = event.existingId;
    check.eventId = event.id;
    check.existingPictures = relativePaths(m_pictureFolder, existingPictures(credits));
    check.pictures = EndingCommands::pictures(credits.options);
    check.warnings = checkPictureLimit(check.pictures, m_database.engine());
    // The credits written before are no use of the game's own.
    const PictureUsage usage =
        event.existingId ? m_usage.withoutCommonEvent(*event.existingId) : m_usage;
    const std::vector<int> numbers = numbersOf(check.pictures);
    for (int number : numbers) {
        if (usage.isUsed(number))
            check.picturesInUse.push_back({number, usage.placesOf(number)});
    }
    // Only numbers some release of the engine shows are worth proposing.
    check.freePictures = usage.freeNumbers(int(numbers.size()),
                                           pictureLimit(m_database.engine()).possible);
    return check;
}

InstallationResult GameInstallTarget::install(const CreditsInstallation &credits,
                                              const BlockSource &block) const
{
    checkRequest(credits);
    const CreditsEvent event = eventIn(m_database, credits);
    // Only the refusal matters here; the warnings are dropped.
    checkPictureLimit(EndingCommands::pictures(credits.options), m_database.engine());
    // The spliced bytes are built before any file is written, so a splice refusal leaves the game
    // untouched.
    const QByteArray spliced = CommonEventSplice::splice(
        m_database, event.id,
        CommonEventSplice::encodeEvent(event.id, event.nameBytes, CommonEventSplice::kTriggerCall,
                                       event.commands));
    const PictureSet pictures = picturesOf(credits);
    checkWriteAccess(m_databaseFile, m_gameFolder, pictures);
    checkBlocks(credits.blockCount, block);

    const int count = credits.blockCount;
    // While the pictures are written, the blocks are drawn again through checkedBlock, so each
    // drawing is size-checked once more.
    pictures.write([&block, count](int number) {
        return EndingCommands::pairPicture([&block](int n) { return checkedBlock(n, block); },
                                           count, number);
    });
    QStringList written = pictures.fileNames();
    // A black background adds one more file, which is named after the picture base.
    if (credits.options.background == ScrollOptions::Background::Black) {
        const QString black = blackFileName(credits);
        PictureFile::save(blackPictureBytes(credits.options.format),
                          QDir(pictures.folder()).filePath(black));
        written << black;
    }
    // The backup holds the database bytes as they were read when the target was built. It is
    // written after the pictures and before the database.
    const QString backup = writeBackup(m_databaseFile, m_database.bytes());
    writeDatabase(m_databaseFile, spliced, m_pictureFolder, backup);
    return {m_database.engine(), event.id, credits.eventName,
            relativePaths(m_pictureFolder, written), backup};
}

QStringList GameInstallTarget::existingPictures(const CreditsInstallation &credits) const
{
    const PictureSet pictures = picturesOf(credits);
    QStringList existing = pictures.existingFileNames();
    const QString black = blackFileName(credits);
    // The black picture counts as existing only when the credits use a black background.
    if (credits.options.background == ScrollOptions::Background::Black &&
        QFileInfo::exists(QDir(pictures.folder()).filePath(black)))
        existing << black;
    return existing;
}

QString GameInstallTarget::blackFileName(const CreditsInstallation &credits) const
{
    // The black picture takes the same extension as the block pictures of the chosen format.
    return EndingCommands::blackPictureName(credits.pictureBase) + picturesOf(credits).extension();
}

PictureSet GameInstallTarget::picturesOf(const CreditsInstallation &credits) const
{
    return {QDir(m_gameFolder).filePath(m_pictureFolder), credits.pictureBase, credits.blockCount,
            credits.options.format};
}

namespace CreditsInstaller {

// The names are refused before the game is read, so that a wrong name is told whatever the
// folder holds.
InstallationCheck check(const CreditsInstallation &installation)
{
    checkRequest(installation);
    // Each call builds a new target, so the database and the folder listings are read again.
    return GameInstallTarget(installation.gameFolder).check(installation);
}

InstallationResult install(const CreditsInstallation &installation, const BlockSource &block)
{
    checkRequest(installation);
    return GameInstallTarget(installation.gameFolder).install(installation, block);
}

} // namespace CreditsInstaller
