#include "render/ScriptPrefix.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct PrefixCase {
    const char *name;
    const char *text;
    int level;
    const char *rest;
    int alignMode;
    bool smallSection;
    // The unknown commands reported, separated by blanks.
    const char *unknown;
};

void PrintTo(const PrefixCase &c, std::ostream *out)
{
    *out << c.name;
}

class ScriptPrefix : public ::testing::TestWithParam<PrefixCase> {};

} // namespace

TEST_P(ScriptPrefix, TakesCommandsOffTheFront)
{
    const PrefixCase &c = GetParam();
    QString text = QString::fromUtf8(c.text);
    ScriptPrefixState state;
    QStringList unknown;
    parseScriptPrefix(text, c.level, state,
                      [&unknown](const QString &command) { unknown << command; });
    EXPECT_EQ(text, QString::fromUtf8(c.rest));
    EXPECT_EQ(state.alignMode, c.alignMode);
    EXPECT_EQ(state.smallSection, c.smallSection);
    EXPECT_EQ(unknown.join(QLatin1Char(' ')), QString::fromUtf8(c.unknown));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptPrefix,
    ::testing::Values(
        PrefixCase{"NoPrefix", "Grafik", 0, "Grafik", 0, false, ""},
        PrefixCase{"LeftOnPicture", "\\< Links", 1, "Links", 1, false, ""},
        PrefixCase{"Centre", "\\x Mitte", 0, "Mitte", 2, false, ""},
        PrefixCase{"RightOnPicture", "\\> Rechts", 0, "Rechts", 3, false, ""},
        PrefixCase{"LeftOnPreviousLine", "\\^< A", 1, "A", 4, false, ""},
        PrefixCase{"RightOnPreviousLine", "\\^> A", 1, "A", 5, false, ""},
        PrefixCase{"CentreOnPreviousLine", "\\^x A", 1, "A", 6, false, ""},
        PrefixCase{"SmallOnSection", "\\k Tester", 0, "Tester", 0, true, ""},
        PrefixCase{"SmallOnEntryDoesNothing", "\\k Tester", 1, "Tester", 0, false, ""},
        PrefixCase{"WithoutSpaceLosesFirstCharacter", "\\xGrafik", 0, "rafik", 2, false, ""},
        PrefixCase{"SmallAndCentre", "\\k \\x Musik", 0, "Musik", 2, true, ""},
        PrefixCase{"LaterAlignmentWins", "\\< \\> Musik", 0, "Musik", 3, false, ""},
        PrefixCase{"CapitalXIsUnknown", "\\X Musik", 0, "Musik", 0, false, "\\X"},
        PrefixCase{"CapitalKIsUnknown", "\\K Musik", 0, "Musik", 0, false, "\\K"},
        PrefixCase{"UnknownCaretCommand", "\\^y Musik", 0, "Musik", 0, false, "\\^y"},
        PrefixCase{"OnlyBackslash", "\\", 1, "", 0, false, "\\"},
        PrefixCase{"OnlyBackslashAndCaret", "\\^", 1, "", 0, false, "\\^"},
        PrefixCase{"UnknownThenParsingGoesOn", "\\q \\x A", 0, "A", 2, false, "\\q"},
        PrefixCase{"UnknownSwallowsNextBackslash", "\\q\\x A", 0, "x A", 0, false, "\\q"},
        PrefixCase{"BackslashAfterSpaceIsText", " \\x A", 0, " \\x A", 0, false, ""},
        PrefixCase{"BackslashInsideIsText", "A\\x B", 0, "A\\x B", 0, false, ""},
        PrefixCase{"OnlyCommandLeavesEmptyText", "\\x ", 1, "", 2, false, ""}),
    [](const auto &info) { return std::string(info.param.name); });
