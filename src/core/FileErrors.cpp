/*
 * Maps errno values and QFileDevice errors onto FileErrorKind and onto German reason texts.
 * kindForErrno is the base mapping. kindForOpening adds checks for an empty name and a missing
 * folder, and kindForDevice falls back to it only for open, rename and permission errors.
 * reasonForErrno picks its sentence by the kind, then refines it by the raw number.
 */
#include "core/FileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace FileErrors {

FileErrorKind kindForErrno(int errnoValue)
{
    // Several errno values share one kind; for instance every permission-like refusal, including a
    // busy file or a folder, becomes AccessDenied.
    switch (errnoValue) {
    case ENOENT:
        return FileErrorKind::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return FileErrorKind::InvalidName;
    case EMFILE:
    case ENFILE:
        return FileErrorKind::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
        return FileErrorKind::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileErrorKind::DiskFull;
    // The cast keeps the raw number, so messageFor shows it as "E/A-Fehler n".
    default:
        // Any other error keeps its own number.
        return FileErrorKind(errnoValue);
    }
}

FileErrorKind kindForOpening(const QString &fileName, int errnoValue)
{
    // An empty name is never a file to look for. For ENOENT the parent folder is checked too, so
    // "/data/gone/a.rba" with /data/gone absent yields InvalidName rather than FileNotFound.
    if (fileName.isEmpty())
        return FileErrorKind::InvalidName;
    // Windows tells a missing folder (path not found) from a missing file; users know both.
    if (errnoValue == ENOENT && !QFileInfo(fileName).absoluteDir().exists())
        return FileErrorKind::InvalidName;
    return kindForErrno(errnoValue);
}

FileErrorKind kindForDevice(QFileDevice::FileError error, int errnoValue)
{
    switch (error) {
    case QFileDevice::ReadError:
        return FileErrorKind::ReadPastEnd;
    case QFileDevice::RenameError:
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        // Uses errno only when it is set; a refusal that Qt reports without a system error counts
        // as AccessDenied.
        return errnoValue != 0 ? kindForErrno(errnoValue) : FileErrorKind::AccessDenied;
    default:
        // Every other device error, write errors included, is reported as DiskFull.
        return FileErrorKind::DiskFull;
    }
}

QString reasonForErrno(int errnoValue)
{
    switch (kindForErrno(errnoValue)) {
    case FileErrorKind::FileNotFound:
    case FileErrorKind::InvalidName:
        // ENAMETOOLONG, EINVAL and ELOOP also map to InvalidName but get the syntax sentence
        // instead of the missing-path one.
        if (errnoValue == ENOENT || errnoValue == ENOTDIR)
            return QCoreApplication::translate("FileErrors",
                                               "Das System kann den angegebenen Pfad nicht finden");
        return QCoreApplication::translate(
            "FileErrors", "Die Syntax für den Dateinamen, Verzeichnisnamen oder die "
                          "Datenträgerbezeichnung ist falsch");
    case FileErrorKind::TooManyOpenFiles:
        return QCoreApplication::translate("FileErrors", "Das System kann die Datei nicht öffnen");
    case FileErrorKind::AccessDenied:
        return QCoreApplication::translate("FileErrors", "Zugriff verweigert");
    case FileErrorKind::DiskFull:
        return QCoreApplication::translate(
            "FileErrors", "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden");
    default:
        // Unnamed kinds give the number together with the C library's text for it.
        return QCoreApplication::translate("FileErrors", "Systemfehler %1 (%2)")
            .arg(errnoValue)
            .arg(QString::fromLocal8Bit(std::strerror(errnoValue)));
    }
}

} // namespace FileErrors
