#pragma once

#include <QByteArray>
#include <QString>

// The database stores names as bytes of the game's code page; western games use
// Windows-1252.
namespace GameCodePage {

// The bytes of text. A text with a character the code page cannot hold is refused with a
// GameDatabaseError whose German message starts with what ("Der Bildname").
QByteArray encode(const QString &text, const QString &what);

} // namespace GameCodePage
