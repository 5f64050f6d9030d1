#pragma once

#include <QString>

// Replaces the extension of name by extension (given with its dot, as ".rba"). The extension
// is the part from the last dot of the last path component on; a name without one gets
// extension appended.
QString changeFileExt(const QString &name, const QString &extension);
