#include "game/CreditsInstaller.h"

#include "core/Errors.h"
#include "core/FileAccess.h"
#include "core/FileErrors.h"
#include "export/Blocks.h"
#include "export/PictureCommands.h"
#include "export/PictureSet.h"
#include "game/CommonEventSplice.h"
#include "game/EventCommandEncoder.h"
#include "game/GameCodePage.h"
#include "game/GameDatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kPictureFolder = QStringLiteral("Picture");
const QString kBackupSuffix = QStringLiteral(".bak");

// What is refused about the credits before their game is read.
void checkRequest(const CreditsInstallation &credits)
{
    if (credits.eventName.isEmpty())
        throw GameDatabaseError(
            QCoreApplication::translate("CreditsInstaller", "Der Name des Ereignisses ist leer"));
    if (const std::optional<QString> refusal = PictureSet::baseNameRefusal(credits.pictureBase))
        throw GameDatabaseError(*refusal);
    if (credits.blockCount < 1)
        throw GameDatabaseError(QCoreApplication::translate(
            "CreditsInstaller", "Der Abspann hat keine Blöcke, es gibt nichts zu schreiben"));
}

// Games copied from Windows may spell the folder in any case.
QString pictureFolderIn(const QDir &gameFolder)
{
    const QStringList found = gameFolder.entryList({kPictureFolder}, QDir::Dirs);
    return found.isEmpty() || found.contains(kPictureFolder) ? kPictureFolder : found.first();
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
    event.existingId = database.commonEventId(event.nameBytes);
    event.id = event.existingId.value_or(int(database.commonEvents().size()) + 1);
    event.commands = EventCommandEncoder::encode(
        pictureCommands(blockPictureNames(credits.pictureBase, credits.blockCount)),
        database.engine());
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
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

void checkWriteAccess(const QString &databaseFile, const QString &gameFolder,
                      const PictureSet &pictures)
{
    QStringList targets{databaseFile, QDir(gameFolder).path()};
    const QDir pictureFolder(pictures.folder());
    if (QFileInfo::exists(pictureFolder.path()))
        targets << pictureFolder.path();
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
        if (info.exists() || info.isSymLink())
            continue;
        QFile file(name);
        errno = 0;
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

GameInstallTarget::GameInstallTarget(const QString &gameFolder)
    : m_gameFolder(gameFolder), m_database(GameDatabase::open(gameFolder)),
      m_databaseFile(GameDatabase::fileIn(gameFolder)),
      m_pictureFolder(pictureFolderIn(QDir(gameFolder)))
{
}

InstallationCheck GameInstallTarget::check(const CreditsInstallation &credits) const
{
    checkRequest(credits);
    const CreditsEvent event = eventIn(m_database, credits);
    return {m_database.engine(), event.existingId, event.id,
            relativePaths(m_pictureFolder, picturesOf(credits).existingFileNames())};
}

InstallationResult GameInstallTarget::install(const CreditsInstallation &credits,
                                              const BlockSource &block) const
{
    checkRequest(credits);
    const CreditsEvent event = eventIn(m_database, credits);
    const QByteArray spliced = CommonEventSplice::splice(
        m_database, event.id,
        CommonEventSplice::encodeEvent(event.id, event.nameBytes, CommonEventSplice::kTriggerCall,
                                       event.commands));
    const PictureSet pictures = picturesOf(credits);
    checkWriteAccess(m_databaseFile, m_gameFolder, pictures);
    checkBlocks(credits.blockCount, block);

    pictures.write([&block](int number) { return checkedBlock(number, block); });
    const QString backup = writeBackup(m_databaseFile, m_database.bytes());
    writeDatabase(m_databaseFile, spliced, m_pictureFolder, backup);
    return {m_database.engine(), event.id, credits.eventName,
            relativePaths(m_pictureFolder, pictures.fileNames()), backup};
}

PictureSet GameInstallTarget::picturesOf(const CreditsInstallation &credits) const
{
    return {QDir(m_gameFolder).filePath(m_pictureFolder), credits.pictureBase, credits.blockCount};
}

namespace CreditsInstaller {

// The names are refused before the game is read, so that a wrong name is told whatever the
// folder holds.
InstallationCheck check(const CreditsInstallation &installation)
{
    checkRequest(installation);
    return GameInstallTarget(installation.gameFolder).check(installation);
}

InstallationResult install(const CreditsInstallation &installation, const BlockSource &block)
{
    checkRequest(installation);
    return GameInstallTarget(installation.gameFolder).install(installation, block);
}

} // namespace CreditsInstaller
