/*
 * Turns a single font, or the whole set keyed Font1 to Font4, into JSON. Pitch is spelled as a
 * word and colour as a hex string.
 */
#include "fonts/FontJson.h"

#include "fonts/FontSet.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString pitchName(FontPitch pitch)
{
    switch (pitch) {
    case FontPitch::Variable:
        return QStringLiteral("variable");
    case FontPitch::Fixed:
        return QStringLiteral("fixed");
    // Default breaks out of the switch, so the return after it also covers any value outside the
    // enum.
    case FontPitch::Default:
        break;
    }
    return QStringLiteral("default");
}

} // namespace

QJsonObject fontToJson(const CreditsFont &font)
{
    return QJsonObject{
        {QStringLiteral("name"), font.name},
        {QStringLiteral("height"), font.height},
        {QStringLiteral("size"), font.size()},
        {QStringLiteral("colour"), font.color.name(QColor::HexRgb)},
        {QStringLiteral("bold"), font.bold},
        {QStringLiteral("italic"), font.italic},
        {QStringLiteral("underline"), font.underline},
        {QStringLiteral("strikeout"), font.strikeOut},
        {QStringLiteral("pitch"), pitchName(font.pitch)},
    };
}

QByteArray fontSetToJson(const FontSet &fonts)
{
    QJsonObject object;
    for (int number = 1; number <= FontSet::kCount; ++number)
        object.insert(QStringLiteral("Font%1").arg(number), fontToJson(fonts.font(number)));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}
