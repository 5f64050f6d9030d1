#pragma once

#include <QByteArray>
#include <QString>

class CreditsDocument;
class QIODevice;

// The credits file (".rba"): a bare stream of runs, each a Windows-1252 text followed by one
// terminator byte (0 first title, 1 second title, 2 section, 3 entry, 4 discarded). Byte 26
// ends the data when it is read.
namespace CreditsFile {

inline const QString kExtension = QStringLiteral(".rba");

// True when every character of text survives a save and a load unchanged: it has a byte in
// the code page, and that byte is neither a terminator (0 to 4) nor the end mark (26).
bool canStore(const QString &text);
// Position of the first character canStore() refuses, or -1.
qsizetype firstUnstorable(const QString &text);

// The file's bytes. Throws UnstorableCharacterError for a title or node text that the file could
// not give back as it is, so that a save never turns into a different document silently.
QByteArray toBytes(const CreditsDocument &document);
// Throws as toBytes(), before writing anything; FileError DiskFull when the device takes less.
void write(const CreditsDocument &document, QIODevice &device);
// Replaces the node list by the device's runs and sets the titles the file has. An entry run
// before any section throws InvalidIndexError "Ungültiger Index", keeping what was read before.
void read(QIODevice &device, CreditsDocument &document);

// Writes the file safely: on any error the old file keeps its content.
void save(const CreditsDocument &document, const QString &fileName);
// Clears the node list first, so a file that cannot be opened leaves an empty list.
void load(const QString &fileName, CreditsDocument &document);

} // namespace CreditsFile
