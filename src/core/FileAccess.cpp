#include "core/FileAccess.h"

#include "core/Errors.h"
#include "core/FileErrors.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileAccess {

std::unique_ptr<QFile> openForReading(const QString &fileName)
{
    // Opened by hand: QFile does not say which system error stopped it.
    const int fd = fileName.isEmpty()
                       ? -1
                       : ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError(FileErrors::kindForOpening(fileName, fileName.isEmpty() ? ENOENT : errno));

    // A folder opens on this system, but a credits file is never one.
    struct stat status {};
    const int statusError = ::fstat(fd, &status) != 0 ? errno
                            : S_ISDIR(status.st_mode) ? EISDIR
                                                      : 0;
    if (statusError != 0) {
        ::close(fd);
        throw FileError(FileErrors::kindForErrno(statusError));
    }
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError(FileErrors::kindForDevice(file->error(), errno));
    }
    return file;
}

QString shownName(const QString &fileName)
{
    return fileName.isEmpty() ? fileName : QFileInfo(fileName).absoluteFilePath();
}

void saveBytes(const QString &fileName, const QByteArray &bytes, const CreateFailure &createFailure)
{
    const QString shown = shownName(fileName);
    QSaveFile file(fileName);
    // A shared project folder may be closed to the user while its files are open to them;
    // refusing to save there would lose the work, so the file is then written in place.
    file.setDirectWriteFallback(true);
    errno = 0;
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        int error = fileName.isEmpty() ? ENOENT : errno;
        // QSaveFile refuses a directory or a read-only file itself, without a system error.
        if (error == 0)
            error = EACCES;
        if (createFailure)
            createFailure(error);
        throw FileError(FileErrors::kindForOpening(fileName, error), shown);
    }
    // QSaveFile buffers the bytes and commits even when their late write fails, so the
    // buffer is flushed and checked first.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw FileError(FileErrors::kindForDevice(file.error(), errno), shown);
}

} // namespace FileAccess
