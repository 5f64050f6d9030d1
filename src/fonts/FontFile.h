#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class FontSet;
class QIODevice;

// The font file (".rbs"): one 39-byte record per member of the font set, Font1 to Font4 in
// order: colour as red, green, blue; a name length and a 30-byte name field in Windows-1252;
// the size in points as an unsigned byte; the bold, italic, underline and strike-out flags.
namespace FontFile {

inline const QString kExtension = QStringLiteral(".rbs");
constexpr int kRecordSize = 39;

// Called after each record has been applied, with the member's number.
using AfterRecord = std::function<void(int number)>;

QByteArray toBytes(const FontSet &fonts);
// FileError DiskFull when the device takes less than the whole file.
void write(const FontSet &fonts, QIODevice &device);
// Applies the device's whole records to Font1, Font2, ... in turn and returns how many were
// applied. A rest shorter than a record and any record after the fourth are ignored. A name
// length of 0 keeps the member's face; a length above 30 takes the whole name field.
int read(QIODevice &device, FontSet &fonts, const AfterRecord &afterRecord = {});

// Writes the file safely: on any error the old file keeps its content.
void save(const FontSet &fonts, const QString &fileName);
// Opens the file for reading only, so that a font file without write access still loads.
int load(const QString &fileName, FontSet &fonts, const AfterRecord &afterRecord = {});

} // namespace FontFile
