#include "core/FileErrors.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kFileNotFound = 2;
constexpr int kInvalidName = 3;
constexpr int kTooManyFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kShortRead = 100;
constexpr int kShortWrite = 101;

} // namespace

namespace FileErrors {

int codeForErrno(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
        return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return kInvalidName;
    case EMFILE:
    case ENFILE:
        return kTooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
        return kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kShortWrite;
    default:
        return errnoValue;
    }
}

int codeForOpening(const QString &fileName, int errnoValue)
{
    if (fileName.isEmpty())
        return kInvalidName;
    // Windows tells a missing folder (path not found) from a missing file; users know both.
    if (errnoValue == ENOENT && !QFileInfo(fileName).absoluteDir().exists())
        return kInvalidName;
    return codeForErrno(errnoValue);
}

int codeForDevice(QFileDevice::FileError error, int errnoValue)
{
    switch (error) {
    case QFileDevice::ReadError:
        return kShortRead;
    case QFileDevice::RenameError:
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return errnoValue != 0 ? codeForErrno(errnoValue) : kAccessDenied;
    default:
        return kShortWrite;
    }
}

QString reasonForErrno(int errnoValue)
{
    switch (codeForErrno(errnoValue)) {
    case kFileNotFound:
    case kInvalidName:
        if (errnoValue == ENOENT || errnoValue == ENOTDIR)
            return QStringLiteral("Das System kann den angegebenen Pfad nicht finden");
        return QStringLiteral("Die Syntax für den Dateinamen, Verzeichnisnamen oder die "
                              "Datenträgerbezeichnung ist falsch");
    case kTooManyFiles:
        return QStringLiteral("Das System kann die Datei nicht öffnen");
    case kAccessDenied:
        return QStringLiteral("Zugriff verweigert");
    case kShortWrite:
        return QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden");
    default:
        return QStringLiteral("Systemfehler %1 (%2)")
            .arg(errnoValue)
            .arg(QString::fromLocal8Bit(std::strerror(errnoValue)));
    }
}

} // namespace FileErrors
