#include "core/Errors.h"

AbspannwerkError::AbspannwerkError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

EInOutError::EInOutError(int code) : AbspannwerkError(messageForCode(code)), m_code(code) {}

EInOutError::EInOutError(int code, const QString &fileName)
    : AbspannwerkError(QStringLiteral("Datei \"%1\" kann nicht gespeichert werden. %2")
                           .arg(fileName, messageForCode(code))),
      m_code(code)
{
}

QString EInOutError::messageForCode(int code)
{
    switch (code) {
    case 2:
        return QStringLiteral("Datei nicht gefunden");
    case 3:
        return QStringLiteral("Ungültiger Dateiname");
    case 4:
        return QStringLiteral("Zu viele geöffnete Dateien");
    case 5:
        return QStringLiteral("Dateizugriff verweigert");
    case 100:
        return QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    case 101:
        return QStringLiteral("Zu wenig Speicherplatz");
    case 106:
        return QStringLiteral("Ungültige numerische Eingabe");
    default:
        return QStringLiteral("E/A-Fehler %1").arg(code);
    }
}

ETreeViewError::ETreeViewError(QString message) : AbspannwerkError(std::move(message)) {}

EFCreateError::EFCreateError(const QString &fileName, const QString &reason)
    : AbspannwerkError(
          QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2").arg(fileName, reason))
{
}

namespace {

QString unstorableCharMessage(char32_t character, const QString &text)
{
    const QString code =
        QStringLiteral("%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("Das Zeichen U+%1 im Text \"%2\" kann nicht in der Datei gespeichert "
                          "werden")
        .arg(code, text);
}

} // namespace

EUnstorableCharError::EUnstorableCharError(char32_t character, const QString &text)
    : AbspannwerkError(unstorableCharMessage(character, text)), m_character(character)
{
}

QString userMessage(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString userMessage(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const AbspannwerkError *>(&error))
        return userMessage(own->message());
    return userMessage(QString::fromLocal8Bit(error.what()));
}
