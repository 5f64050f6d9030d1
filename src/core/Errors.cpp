/*
 * Builds the user-facing German texts of the error classes, translated through QCoreApplication
 * under each class's context. File errors map a kind to a fixed sentence, or to its number when
 * the kind is not one of the named ones. Read, create and save errors wrap a reason in a sentence
 * that names the file. The userMessage overloads give any exception the final wording for the
 * error box.
 */
#include "core/Errors.h"

#include <QCoreApplication>

// m_utf8 is built from m_message after the move, which works because m_message is declared first.
// It is kept so that what() can return a pointer that lives as long as the error.
AbspannwerkError::AbspannwerkError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

FileError::FileError(FileErrorKind kind) : AbspannwerkError(messageFor(kind)), m_kind(kind) {}

// The two-argument arg() fills %1 and %2 in one pass, so a percent sign in the file name is not
// taken as a placeholder.
FileError::FileError(FileErrorKind kind, const QString &fileName)
    : AbspannwerkError(
          QCoreApplication::translate("FileError", "Datei \"%1\" kann nicht gespeichert werden. %2")
              .arg(fileName, messageFor(kind))),
      m_kind(kind)
{
}

QString FileError::messageFor(FileErrorKind kind)
{
    // The switch has no default, so a kind outside the named ones leaves it and is shown by
    // number: kind 13 reads "E/A-Fehler 13".
    switch (kind) {
    case FileErrorKind::FileNotFound:
        return QCoreApplication::translate("FileError", "Datei nicht gefunden");
    case FileErrorKind::InvalidName:
        return QCoreApplication::translate("FileError", "Ungültiger Dateiname");
    case FileErrorKind::TooManyOpenFiles:
        return QCoreApplication::translate("FileError", "Zu viele geöffnete Dateien");
    case FileErrorKind::AccessDenied:
        return QCoreApplication::translate("FileError", "Dateizugriff verweigert");
    case FileErrorKind::ReadPastEnd:
        return QCoreApplication::translate("FileError", "Versuch hinter dem Dateiende zu lesen");
    case FileErrorKind::DiskFull:
        return QCoreApplication::translate("FileError", "Zu wenig Speicherplatz");
    case FileErrorKind::InvalidNumber:
        return QCoreApplication::translate("FileError", "Ungültige numerische Eingabe");
    }
    // A system error of none of the kinds above.
    return QCoreApplication::translate("FileError", "E/A-Fehler %1").arg(int(kind));
}

FileReadError::FileReadError(const QString &fileName, const AbspannwerkError &reason)
    : AbspannwerkError(
          QCoreApplication::translate("FileReadError", "Datei \"%1\" kann nicht gelesen werden. %2")
              .arg(fileName, userMessage(reason.message())))
{
    // Only a FileError reason sets the kind; any other reason, such as bad content, leaves it
    // empty.
    if (const auto *fileError = dynamic_cast<const FileError *>(&reason))
        m_kind = fileError->kind();
}

InvalidIndexError::InvalidIndexError()
    : AbspannwerkError(QCoreApplication::translate("InvalidIndexError", "Ungültiger Index"))
{
}

FileCreateError::FileCreateError(const QString &fileName, const QString &reason)
    : AbspannwerkError(QCoreApplication::translate("FileCreateError",
                                                   "Datei \"%1\" kann nicht erstellt werden. %2")
                           .arg(fileName, reason))
{
}

namespace {

QString unstorableCharMessage(char32_t character, const QString &text)
{
    // Hex, upper case, padded to at least four digits: 0x3B1 gives "03B1", while 0x1F600 keeps all
    // five digits as "1F600".
    const QString code =
        QStringLiteral("%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate(
               "Errors", "Das Zeichen U+%1 im Text \"%2\" kann nicht in der Datei gespeichert "
                         "werden")
        .arg(code, text);
}

} // namespace

UnstorableCharacterError::UnstorableCharacterError(char32_t character, const QString &text)
    : AbspannwerkError(unstorableCharMessage(character, text)), m_character(character)
{
}

QString userMessage(const QString &message)
{
    // Compares code units: "Ungültiger Index" ends in 'x' and gains a full stop, and so does a
    // text ending in '?'. A text ending in '.', '!' or ')' sorts at or before the full stop and
    // stays as it is, and an empty message stays empty.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString userMessage(const std::exception &error)
{
    // Own errors use their QString directly rather than the UTF-8 copy behind what(); foreign ones
    // are decoded from the local 8-bit encoding.
    if (const auto *own = dynamic_cast<const AbspannwerkError *>(&error))
        return userMessage(own->message());
    return userMessage(QString::fromLocal8Bit(error.what()));
}
