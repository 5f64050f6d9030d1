#include "render/ScriptPrefix.h"

#include <gtest/gtest.h>

namespace {

struct PrefixCase {
    const char *name;
    const char *text;
    int level;
    const char *rest;
    int alignMode;
    bool smallSection;
    int errors;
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
    int errors = 0;
    parseScriptPrefix(text, c.level, state, [&errors] { ++errors; });
    EXPECT_EQ(text, QString::fromUtf8(c.rest));
    EXPECT_EQ(state.alignMode, c.alignMode);
    EXPECT_EQ(state.smallSection, c.smallSection);
    EXPECT_EQ(errors, c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptPrefix,
    ::testing::Values(PrefixCase{"NoPrefix", "Grafik", 0, "Grafik", 0, false, 0},
                      PrefixCase{"LeftOnPicture", "\\< Links", 1, "Links", 1, false, 0},
                      PrefixCase{"Centre", "\\x Mitte", 0, "Mitte", 2, false, 0},
                      PrefixCase{"RightOnPicture", "\\> Rechts", 0, "Rechts", 3, false, 0},
                      PrefixCase{"LeftOnPreviousLine", "\\^< A", 1, "A", 4, false, 0},
                      PrefixCase{"RightOnPreviousLine", "\\^> A", 1, "A", 5, false, 0},
                      PrefixCase{"CentreOnPreviousLine", "\\^x A", 1, "A", 6, false, 0},
                      PrefixCase{"SmallOnSection", "\\k Tester", 0, "Tester", 0, true, 0},
                      PrefixCase{"SmallOnEntryDoesNothing", "\\k Tester", 1, "Tester", 0, false, 0},
                      PrefixCase{"WithoutSpaceLosesFirstCharacter", "\\xGrafik", 0, "rafik", 2,
                                 false, 0},
                      PrefixCase{"SmallAndCentre", "\\k \\x Musik", 0, "Musik", 2, true, 0},
                      PrefixCase{"LaterAlignmentWins", "\\< \\> Musik", 0, "Musik", 3, false, 0},
                      PrefixCase{"CapitalXIsUnknown", "\\X Musik", 0, "Musik", 0, false, 1},
                      PrefixCase{"CapitalKIsUnknown", "\\K Musik", 0, "Musik", 0, false, 1},
                      PrefixCase{"UnknownCaretCommand", "\\^y Musik", 0, "Musik", 0, false, 1},
                      PrefixCase{"OnlyBackslash", "\\", 1, "", 0, false, 1},
                      PrefixCase{"OnlyBackslashAndCaret", "\\^", 1, "", 0, false, 1},
                      PrefixCase{"UnknownThenParsingGoesOn", "\\q \\x A", 0, "A", 2, false, 1},
                      PrefixCase{"UnknownSwallowsNextBackslash", "\\q\\x A", 0, "x A", 0, false, 1},
                      PrefixCase{"BackslashAfterSpaceIsText", " \\x A", 0, " \\x A", 0, false, 0},
                      PrefixCase{"BackslashInsideIsText", "A\\x B", 0, "A\\x B", 0, false, 0},
                      PrefixCase{"OnlyCommandLeavesEmptyText", "\\x ", 1, "", 2, false, 0}),
    [](const auto &info) { return std::string(info.param.name); });
