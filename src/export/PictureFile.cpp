/*
 * Writes picture bytes to disk and turns a failed file creation into a FileCreateError.
 */
#include "export/PictureFile.h"

#include "core/Errors.h"
#include "core/FileAccess.h"
#include "core/FileErrors.h"

#include <QFileInfo>

namespace PictureFile {

void save(const QByteArray &bytes, const QString &fileName)
{
    FileAccess::saveBytes(fileName, bytes, [&fileName](int errnoValue) {
        // An empty name goes into the error as given; any other is reported as its absolute path.
        const QString path = fileName.isEmpty() ? fileName : QFileInfo(fileName).absoluteFilePath();
        throw FileCreateError(path, FileErrors::reasonForErrno(errnoValue));
    });
}

} // namespace PictureFile
