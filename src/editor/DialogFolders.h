#pragma once

#include <QString>

// Where the file and folder dialogs start: at the current file, so that its folder opens with
// its name filled in, or else in the folder last chosen in any of them, kept in the user's
// settings from one run to the next.
namespace DialogFolders {

// currentFile itself when there is one, else the folder last used; empty before any.
QString startAt(const QString &currentFile);
// The folder of startAt(currentFile).
QString startFolder(const QString &currentFile);
// The folder of a chosen file, offered next time.
void rememberFile(const QString &fileName);
void rememberFolder(const QString &folder);

} // namespace DialogFolders
