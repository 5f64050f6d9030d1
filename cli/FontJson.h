#pragma once

#include <QByteArray>

class FontSet;

// The four fonts as JSON: {"Font1": {"name", "height", "size", "colour": "#rrggbb", "bold",
// "italic", "underline", "strikeout", "pitch"}, ...}.
QByteArray fontSetToJson(const FontSet &fonts);
