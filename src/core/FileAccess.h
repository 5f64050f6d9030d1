#pragma once

#include "core/Errors.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

// How the file formats reach the disk. Every failure leaves as FileError with the kind of
// the step that failed (see FileErrors).
namespace FileAccess {

// Opens fileName for reading only, so that a file without write access still loads.
std::unique_ptr<QFile> openForReading(const QString &fileName);

// fileName as messages name it: the whole path.
QString shownName(const QString &fileName);

// Runs step, which opens or reads fileName, and returns what it returns; a failure leaves as
// FileReadError, which names the file.
template <typename Step> auto readingNamed(const QString &fileName, Step &&step)
{
    try {
        return step();
    } catch (const AbspannwerkError &error) {
        throw FileReadError(shownName(fileName), error);
    }
}

// Called with the system's error number when the file cannot be created; throws the
// caller's own error instead of the FileError.
using CreateFailure = std::function<void(int errnoValue)>;

// Writes bytes as the whole new content of fileName through a temporary file that replaces
// the old file only once everything is written, so a failed save keeps the old file as it was.
// Where no temporary file can be made beside it (a folder the user may not write to), an
// existing writable file is overwritten directly instead. Failures name the file.
void saveBytes(const QString &fileName, const QByteArray &bytes,
               const CreateFailure &createFailure = {});

} // namespace FileAccess
