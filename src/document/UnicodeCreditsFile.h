#pragma once

#include <QByteArray>
#include <QString>

class CreditsDocument;

// The Unicode credits file (".rbu"), for credits that Windows-1252 cannot hold and for the
// document settings. Its bytes:
//
//   1A                      the end mark of ".rba" data first, so that a reader of ".rba"
//                           files sees an empty file rather than text
//   41 42 53 50 41 4E 4E 2D 52 42 55    "ABSPANN-RBU"
//   01                      the version of the layout that follows
//   runs                    each a UTF-8 text followed by one terminator byte, in this order:
//                           first title (00), second title (01), split word (05), footer
//                           line (06), then every section (02) and entry (03) in display order
//
// The file ends right after the last terminator. Since UTF-8 gives the bytes 00 to 07 only
// to the characters U+0000 to U+0007, those characters cannot be stored; neither can a lone
// surrogate, which UTF-8 has no form for.
namespace UnicodeCreditsFile {

inline const QString kExtension = QStringLiteral(".rbu");
inline const QByteArray kHeader = QByteArrayLiteral("\x1A"
                                                    "ABSPANN-RBU");
constexpr char kVersion = 1;

// Position of the first character the file cannot hold, or -1.
qsizetype firstUnstorable(const QString &text);

// Throws UnstorableCharacterError for a text the file cannot hold.
QByteArray toBytes(const CreditsDocument &document);
// Whether bytes begin as the file does, whatever follows.
bool hasHeader(QByteArrayView bytes);
// Replaces the document's content by that of bytes. Throws AbspannwerkError with a German
// message for bytes that are not such a file (the caller names the file); the document then
// holds what came before the fault.
void read(const QByteArray &bytes, CreditsDocument &document);

} // namespace UnicodeCreditsFile
