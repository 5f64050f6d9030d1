/*
 * Holds the four credits fonts, each filled with its own default, and finds a member by its number
 * or by a name such as "Font3".
 */
#include "fonts/FontSet.h"

FontSet::FontSet()
{
    for (int number = 1; number <= kCount; ++number)
        font(number) = defaultFont(number);
}

CreditsFont *FontSet::findFont(const QString &name)
{
    const QString prefix = QStringLiteral("Font");
    if (!name.startsWith(prefix))
        return nullptr;
    const QStringView digits = QStringView(name).mid(prefix.size());
    // Decimal without leading zeros, as the members are named.
    if (digits.isEmpty() || digits.front() == QLatin1Char('0'))
        return nullptr;
    bool ok = false;
    const int number = digits.toInt(&ok);
    // toInt fails on trailing text, so "Font2x" gives nullptr. So do "Font5", which is above
    // kCount, and "Font-1", which is below 1.
    if (!ok || number < 1 || number > kCount)
        return nullptr;
    return &font(number);
}

CreditsFont FontSet::defaultFont(int number)
{
    CreditsFont font;
    font.name = QStringLiteral("Arial");
    switch (number) {
    case 1:
        font.height = -27;
        font.color = QColor(255, 0, 0);
        break;
    case 2:
        font.height = -67;
        font.color = QColor(0, 0, 255);
        font.underline = true;
        break;
    case 3:
        font.height = -24;
        font.color = QColor(255, 0, 0);
        break;
    // Any number other than 1 to 3 gets Font4's defaults.
    default:
        font.height = -24;
        font.color = QColor(0, 0, 255);
        break;
    }
    return font;
}
