/*
 * Turns a name into the game's code page bytes, checking each character first so that a refused
 * name reports the first character the code page cannot hold, with its code point.
 */
#include "game/GameCodePage.h"

#include "core/AnsiCodec.h"
#include "game/GameDatabaseError.h"

#include <QCoreApplication>
#include <QList>

namespace GameCodePage {

QByteArray encode(const QString &text, const QString &what)
{
    for (const char32_t character : text.toUcs4()) {
        // Characters beyond the basic plane are refused outright; each other character is asked of
        // AnsiCodec on its own.
        if (character > 0xFFFF || !AnsiCodec::canEncode(QChar(char16_t(character)))) {
            // The code point is shown as at least four hex digits: 0x41 becomes "0041" and 0x3042
            // stays "3042".
            const QString code =
                QString::number(uint(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            throw GameDatabaseError(
                QCoreApplication::translate(
                    "GameCodePage", "%1 „%2“ enthält das Zeichen „%3“ (U+%4), das die Codepage des "
                                    "Spiels (Windows-1252) nicht darstellen kann")
                    .arg(what, text, QString::fromUcs4(&character, 1), code));
        }
    }
    return AnsiCodec::encode(text);
}

} // namespace GameCodePage
