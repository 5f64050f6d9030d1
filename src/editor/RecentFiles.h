#pragma once

#include <QStringList>

// The credits files opened or saved last, newest first, kept in the user's settings from one
// run to the next.
namespace RecentFiles {

inline constexpr qsizetype kMaximum = 8;

QStringList files();
// Puts fileName first, with its absolute path; an older mention of the same file goes.
void add(const QString &fileName);
void remove(const QString &fileName);

} // namespace RecentFiles
