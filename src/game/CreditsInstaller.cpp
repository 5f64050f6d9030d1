#include "game/CreditsInstaller.h"

#include "core/Errors.h"
#include "core/FileAccess.h"
#include "core/FileErrors.h"
#include "export/Blocks.h"
#include "export/BmpWriter.h"
#include "export/PictureCommands.h"
#include "game/CommonEventSplice.h"
#include "game/EventCommandEncoder.h"
#include "game/GameCodePage.h"
#include "game/GameDatabase.h"
#include "game/GameDatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kPictureFolder = QStringLiteral("Picture");
const QString kBackupSuffix = QStringLiteral(".bak");
// Characters Windows does not allow in a file name.
const QString kForbiddenInNames = QStringLiteral("\\/:*?\"<>|");

// Everything install() needs, worked out before it writes a byte.
struct Plan {
    GameDatabase database;
    QString databaseFile;
    std::optional<int> existingEventId;
    int eventId = 0;
    QByteArray splicedDatabase;
    QDir gameFolder;
    QString pictureFolder; // as the game spells it
    QStringList pictureNames;
};

void checkRequest(const CreditsInstallation &installation)
{
    if (installation.eventName.isEmpty())
        throw GameDatabaseError(QStringLiteral("Der Name des Ereignisses ist leer"));
    const QString &base = installation.pictureBase;
    if (base.isEmpty())
        throw GameDatabaseError(QStringLiteral("Der Bildname ist leer"));
    for (QChar ch : base) {
        if (kForbiddenInNames.contains(ch) || ch.category() == QChar::Other_Control)
            throw GameDatabaseError(
                QStringLiteral("Der Bildname „%1“ ist kein gültiger Dateiname: er darf keine "
                               "Steuerzeichen und keines der Zeichen %2 enthalten")
                    .arg(base, kForbiddenInNames));
    }
    if (installation.blockCount < 1)
        throw GameDatabaseError(
            QStringLiteral("Der Abspann hat keine Blöcke, es gibt nichts zu schreiben"));
}

// Games copied from Windows may spell the folder in any case.
QString pictureFolderIn(const QDir &gameFolder)
{
    const QStringList found = gameFolder.entryList({kPictureFolder}, QDir::Dirs);
    return found.isEmpty() || found.contains(kPictureFolder) ? kPictureFolder : found.first();
}

Plan makePlan(const CreditsInstallation &installation)
{
    checkRequest(installation);
    GameDatabase database = GameDatabase::open(installation.gameFolder);
    const QByteArray nameBytes =
        GameCodePage::encode(installation.eventName, QStringLiteral("Der Name des Ereignisses"));
    const std::optional<int> existingEventId = database.commonEventId(nameBytes);
    const int eventId = existingEventId.value_or(int(database.commonEvents().size()) + 1);
    const QStringList names = blockPictureNames(installation.pictureBase, installation.blockCount);
    const std::vector<EventCommand> commands =
        EventCommandEncoder::encode(pictureCommands(names), database.engine());
    QByteArray spliced = CommonEventSplice::splice(
        database, eventId,
        CommonEventSplice::encodeEvent(eventId, nameBytes, CommonEventSplice::kTriggerCall,
                                       commands));
    const QDir gameFolder(installation.gameFolder);
    return {std::move(database),
            GameDatabase::fileIn(installation.gameFolder),
            existingEventId,
            eventId,
            std::move(spliced),
            gameFolder,
            pictureFolderIn(gameFolder),
            names};
}

QString relativePicturePath(const Plan &plan, const QString &name)
{
    return plan.pictureFolder + QLatin1Char('/') + name + BmpWriter::kExtension;
}

QStringList relativePicturePaths(const Plan &plan)
{
    QStringList paths;
    for (const QString &name : plan.pictureNames)
        paths << relativePicturePath(plan, name);
    return paths;
}

// The pictures of the plan the game has already, relative to its folder.
QStringList existingPictures(const Plan &plan)
{
    QStringList existing;
    for (const QString &picture : relativePicturePaths(plan)) {
        if (QFileInfo::exists(plan.gameFolder.filePath(picture)))
            existing << picture;
    }
    return existing;
}

// Access as this process has it, with its effective user: a read-only database or folder is
// refused before the pictures are written.
bool mayWrite(const QString &path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

void checkWriteAccess(const Plan &plan)
{
    QStringList targets{plan.databaseFile, plan.gameFolder.path()};
    const QString pictureFolder = plan.gameFolder.filePath(plan.pictureFolder);
    if (QFileInfo::exists(pictureFolder))
        targets << pictureFolder;
    for (const QString &picture : existingPictures(plan))
        targets << plan.gameFolder.filePath(picture);
    for (const QString &target : targets) {
        if (!mayWrite(target))
            throw GameDatabaseError(QStringLiteral("„%1“ ist schreibgeschützt; es wurde nichts "
                                                   "geschrieben")
                                        .arg(shownPath(target)));
    }
}

// Block number of the source, refused unless it has a block's size.
QImage checkedBlock(int number, const BlockSource &block)
{
    QImage image = block(number);
    if (image.size() != QSize(kBlockWidth, kBlockHeight))
        throw AbspannwerkError(QStringLiteral("Block %1 ist %2 x %3 Pixel groß statt %4 x %5")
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
        throw GameDatabaseError(
            QStringLiteral("Die Sicherungskopie „%1“ lässt sich nicht schreiben: %2. Die "
                           "Spieldatenbank ist unverändert")
                .arg(shownPath(name), FileErrors::reasonForErrno(error)));
    }
}

void writeDatabase(const Plan &plan, const QString &backup)
{
    try {
        FileAccess::saveBytes(plan.databaseFile, plan.splicedDatabase);
    } catch (const FileError &error) {
        throw GameDatabaseError(
            QStringLiteral("Die Spieldatenbank „%1“ lässt sich nicht schreiben: %2. Sie ist "
                           "unverändert; die Bilder liegen schon in %3/, die Sicherungskopie in "
                           "„%4“")
                .arg(shownPath(plan.databaseFile), FileError::messageFor(error.kind()),
                     plan.pictureFolder, backup));
    }
}

} // namespace

namespace CreditsInstaller {

InstallationCheck check(const CreditsInstallation &installation)
{
    const Plan plan = makePlan(installation);
    return {plan.database.engine(), plan.existingEventId, plan.eventId, existingPictures(plan)};
}

InstallationResult install(const CreditsInstallation &installation, const BlockSource &block)
{
    const Plan plan = makePlan(installation);
    checkWriteAccess(plan);
    checkBlocks(installation.blockCount, block);

    plan.gameFolder.mkpath(plan.pictureFolder);
    const QStringList pictures = relativePicturePaths(plan);
    for (qsizetype index = 0; index < pictures.size(); ++index)
        BmpWriter::save(checkedBlock(int(index) + 1, block),
                        plan.gameFolder.filePath(pictures[index]));

    const QString backup = writeBackup(plan.databaseFile, plan.database.bytes());
    writeDatabase(plan, backup);
    return {plan.database.engine(), plan.eventId, installation.eventName, pictures, backup};
}

} // namespace CreditsInstaller
