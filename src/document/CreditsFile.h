#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class CreditsDocument;
class QIODevice;

// The credits file (".rba"): a bare stream of runs, each a Windows-1252 text followed by one
// terminator byte (0 first title, 1 second title, 2 section, 3 entry, 4 discarded). Byte 26
// ends the data when it is read. It holds no settings: an ".rba" always means the default
// split word and footer. Credits it cannot hold go to the Unicode variant (UnicodeCreditsFile),
// which the reading functions here recognise by its header whatever the file is called.
namespace CreditsFile {

inline const QString kExtension = QStringLiteral(".rba");

enum class Format { Ansi, Unicode };
// The format a file name asks for: Unicode for the ".rbu" extension, in any case.
Format formatFor(const QString &fileName);
// Whether the ".rba" format holds the document unchanged: every text storable and the
// settings at their defaults.
bool fitsAnsi(const CreditsDocument &document);
// The first character of the document (titles, then nodes in display order) that the ".rba"
// format cannot hold, or nothing.
std::optional<char32_t> firstAnsiUnstorable(const CreditsDocument &document);

// True when every character of text survives a save and a load unchanged: it has a byte in
// the code page, and that byte is neither a terminator (0 to 4) nor the end mark (26).
bool canStore(const QString &text);
// Position of the first character canStore() refuses, or -1.
qsizetype firstUnstorable(const QString &text);

// The file's bytes. Throws UnstorableCharacterError for a title or node text that the file could
// not give back as it is, so that a save never turns into a different document silently, and
// for ".rba" AbspannwerkError for settings other than the defaults.
QByteArray toBytes(const CreditsDocument &document, Format format = Format::Ansi);
// Throws as toBytes(), before writing anything; FileError DiskFull when the device takes less.
void write(const CreditsDocument &document, QIODevice &device, Format format = Format::Ansi);
// Replaces the node list by the device's runs and sets the titles and settings the file has.
// An entry run before any section of an ".rba" throws InvalidIndexError "Ungültiger Index",
// keeping what was read before; a damaged Unicode file throws as UnicodeCreditsFile::read.
void read(QIODevice &device, CreditsDocument &document);

// Writes the file safely in the format its name asks for: on any error the old file keeps its
// content.
void save(const CreditsDocument &document, const QString &fileName);
// Clears the node list first, so a file that cannot be opened leaves an empty list.
void load(const QString &fileName, CreditsDocument &document);

} // namespace CreditsFile
