#pragma once

#include <QByteArray>
#include <QString>

// How the picture writers put a finished picture on the disk.
namespace PictureFile {

// Writes bytes as the whole new content of fileName, safely as FileAccess::saveBytes does. A
// file that cannot be created throws FileCreateError with its full path and the system's reason;
// the old file keeps its content on any error.
void save(const QByteArray &bytes, const QString &fileName);

} // namespace PictureFile
