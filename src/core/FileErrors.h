#pragma once

#include <QFileDevice>
#include <QString>

// The system's file failures in the terms the user is shown: the in/out error codes of the
// error box (2 missing file, 3 bad name or missing folder, 4 too many files, 5 no access,
// 100 short read, 101 short write or full disk; other numbers stay as they are) and, for a
// file that cannot be created, the system's reason in German.
namespace FileErrors {

// Code for an errno value of a failed open, read or write.
int codeForErrno(int errnoValue);
// Code for a failed opening of fileName: a missing file is 2, a missing folder on its way 3.
int codeForOpening(const QString &fileName, int errnoValue);
// Code for a failed transfer on an open device, from its error and the errno value after it.
int codeForDevice(QFileDevice::FileError error, int errnoValue);

// The reason a file cannot be created, worded as the system states it.
QString reasonForErrno(int errnoValue);

} // namespace FileErrors
