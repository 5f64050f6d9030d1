/*
 * Checks the four default members of a FontSet, lookup of members by their "FontN" names, the
 * conversion between point size and negative pixel height at 96 pixels per inch, and that
 * assigning a CreditsFont copies its value.
 */
#include "fonts/FontSet.h"

#include <gtest/gtest.h>

TEST(FontSet, StartsWithTheFourDefaults)
{
    struct Expected {
        int height;
        int size;
        QColor color;
        bool underline;
    };
    // Heights follow from the sizes at 96 / 72 pixels per point: 20 → 26.67 → −27, 50 → 66.67 →
    // −67, and 18 → exactly −24.
    const Expected expected[] = {
        {-27, 20, QColor(255, 0, 0), false},
        {-67, 50, QColor(0, 0, 255), true},
        {-24, 18, QColor(255, 0, 0), false},
        {-24, 18, QColor(0, 0, 255), false},
    };
    const FontSet fonts;
    for (int number = 1; number <= FontSet::kCount; ++number) {
        const CreditsFont &font = fonts.font(number);
        const Expected &e = expected[number - 1];
        SCOPED_TRACE(number);
        EXPECT_EQ(font.name, QStringLiteral("Arial"));
        EXPECT_EQ(font.height, e.height);
        EXPECT_EQ(font.size(), e.size);
        EXPECT_EQ(font.color, e.color);
        EXPECT_EQ(font.underline, e.underline);
        EXPECT_FALSE(font.bold || font.italic || font.strikeOut);
        EXPECT_EQ(font.pitch, FontPitch::Default);
        EXPECT_EQ(font.charset, CreditsFont::kDefaultCharset);
    }
}

TEST(FontSet, FindsMembersByNameOnly)
{
    FontSet fonts;
    EXPECT_EQ(fonts.findFont(QStringLiteral("Font1")), &fonts.font(1));
    EXPECT_EQ(fonts.findFont(QStringLiteral("Font4")), &fonts.font(4));
    // Only an exact, case-sensitive "Font1" to "Font4" finds a member; an out-of-range number, a
    // leading zero or any extra character returns nullptr.
    for (const char *name : {"Font0", "Font5", "Font01", "font1", "Font", "Font1x", "Schrift1"})
        EXPECT_EQ(fonts.findFont(QString::fromLatin1(name)), nullptr) << name;
}

TEST(CreditsFont, SizeConvertsAtNinetySixPixelsPerInchRoundingHalvesAwayFromZero)
{
    struct Case {
        int points;
        int height;
    };
    // 15 -> 20 px and 12 -> 16 px are the small-entry and footer sizes; 9 pt is 12 px and
    // 10 pt is 13.33 px; 255 pt the largest a font file holds.
    for (const Case c : {Case{15, -20}, Case{12, -16}, Case{9, -12}, Case{10, -13}, Case{0, 0},
                         Case{20, -27}, Case{50, -67}, Case{255, -340}}) {
        CreditsFont font;
        font.setSize(c.points);
        EXPECT_EQ(font.height, c.height) << c.points;
        // The size is converted back from the height: 13 px × 72 / 96 = 9.75, which rounds to 10
        // and so recovers the points given.
        EXPECT_EQ(font.size(), c.points) << c.points;
    }
    CreditsFont halfway;
    halfway.height = -2; // 1.5 pt rounds away from zero
    EXPECT_EQ(halfway.size(), 2);
}

TEST(CreditsFont, AssignmentCopiesEveryAttributeIndependently)
{
    FontSet fonts;
    CreditsFont &target = fonts.font(1);
    CreditsFont source = fonts.font(2);
    source.name = QStringLiteral("RMG2000");
    source.bold = source.italic = source.strikeOut = true;
    source.pitch = FontPitch::Fixed;
    source.charset = 0;
    target = source;
    EXPECT_EQ(target, source);
    source.color = Qt::green;
    source.height = -10;
    // The target keeps font 2's blue colour and −67 height, so changing the source after the
    // assignment does not reach it.
    EXPECT_EQ(target.color, QColor(0, 0, 255));
    EXPECT_EQ(target.height, -67);
}
