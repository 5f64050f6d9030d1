#pragma once

#include <QByteArray>
#include <QJsonObject>

struct CreditsFont;
class FontSet;

// One font as JSON: {"name", "height", "size", "colour": "#rrggbb", "bold", "italic",
// "underline", "strikeout", "pitch"}.
QJsonObject fontToJson(const CreditsFont &font);
// The four fonts as JSON: {"Font1": {...}, ...}.
QByteArray fontSetToJson(const FontSet &fonts);
