#pragma once

#include "core/Errors.h"

#include <QFileDevice>
#include <QString>

// The system's file failures in the terms the user is shown: the kinds of FileError and, for
// a file that cannot be created, the system's reason in German.
namespace FileErrors {

// The kind for an errno value of a failed open, read or write.
FileErrorKind kindForErrno(int errnoValue);
// The kind for a failed opening of fileName: a missing file is FileNotFound, a missing folder
// on its way InvalidName.
FileErrorKind kindForOpening(const QString &fileName, int errnoValue);
// The kind for a failed transfer on an open device, from its error and the errno value after
// it.
FileErrorKind kindForDevice(QFileDevice::FileError error, int errnoValue);

// The reason a file cannot be created, worded as the system states it.
QString reasonForErrno(int errnoValue);

} // namespace FileErrors
