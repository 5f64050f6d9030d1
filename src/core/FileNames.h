#pragma once

#include <QString>

// Replaces the extension of name by extension (given with its dot, as ".rba"). The extension
// is the part from the last dot of the last path component on; a name without one gets
// extension appended.
QString changeFileExt(const QString &name, const QString &extension);

// The name a save dialog's answer is written under: a name that ends in extension (in any case)
// stays as it is, any other extension is replaced by it. The dialog itself appends extension to
// a name typed without one.
QString withDialogExtension(const QString &name, const QString &extension);
