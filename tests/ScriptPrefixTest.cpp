/*
 * Checks, case by case, that parseScriptPrefix takes the backslash commands off the front of a
 * node's text in place, records alignment and the small-section flag in a ScriptPrefixState, and
 * passes every command it does not know to the callback it is given. Each case gives an input text
 * and level, plus the text, state and reported commands expected afterwards.
 */
#include "render/ScriptPrefix.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using enum AlignMode;

struct PrefixCase {
    const char *name;
    const char *text;
    int level;
    const char *rest;
    AlignMode alignMode;
    bool smallSection;
    // The unknown commands reported, separated by blanks.
    const char *unknown;
};

// Found by googletest through argument lookup in this namespace; it prints only the case name, so
// a failure names its case instead of dumping the raw fields.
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
    // A fresh state for each case, so Default and false are what a text with no command must leave
    // behind.
    ScriptPrefixState state;
    QStringList unknown;
    parseScriptPrefix(text, c.level, state,
                      [&unknown](const QString &command) { unknown << command; });
    EXPECT_EQ(text, QString::fromUtf8(c.rest));
    EXPECT_EQ(state.alignMode, c.alignMode);
    EXPECT_EQ(state.smallSection, c.smallSection);
    EXPECT_EQ(unknown.join(QLatin1Char(' ')), QString::fromUtf8(c.unknown));
}

// The character right after a command is consumed whatever it is: "\\xGrafik" leaves "rafik", and
// "\\q\\x A" eats the second backslash, leaving "x A" with alignment still Default. The last
// lambda names each instance after its name field, so names must stay unique and valid as test
// names.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptPrefix,
    ::testing::Values(
        PrefixCase{"NoPrefix", "Grafik", 0, "Grafik", Default, false, ""},
        PrefixCase{"LeftOnPicture", "\\< Links", 1, "Links", LeftOnPicture, false, ""},
        PrefixCase{"Centre", "\\x Mitte", 0, "Mitte", CentreOnPicture, false, ""},
        PrefixCase{"RightOnPicture", "\\> Rechts", 0, "Rechts", RightOnPicture, false, ""},
        PrefixCase{"LeftOnPreviousLine", "\\^< A", 1, "A", LeftOnPreviousLine, false, ""},
        PrefixCase{"RightOnPreviousLine", "\\^> A", 1, "A", RightOnPreviousLine, false, ""},
        PrefixCase{"CentreOnPreviousLine", "\\^x A", 1, "A", CentreOnPreviousLine, false, ""},
        PrefixCase{"SmallOnSection", "\\k Tester", 0, "Tester", Default, true, ""},
        PrefixCase{"SmallOnEntryDoesNothing", "\\k Tester", 1, "Tester", Default, false, ""},
        PrefixCase{"WithoutSpaceLosesFirstCharacter", "\\xGrafik", 0, "rafik", CentreOnPicture,
                   false, ""},
        PrefixCase{"SmallAndCentre", "\\k \\x Musik", 0, "Musik", CentreOnPicture, true, ""},
        PrefixCase{"LaterAlignmentWins", "\\< \\> Musik", 0, "Musik", RightOnPicture, false, ""},
        PrefixCase{"CapitalXIsUnknown", "\\X Musik", 0, "Musik", Default, false, "\\X"},
        PrefixCase{"CapitalKIsUnknown", "\\K Musik", 0, "Musik", Default, false, "\\K"},
        PrefixCase{"UnknownCaretCommand", "\\^y Musik", 0, "Musik", Default, false, "\\^y"},
        PrefixCase{"OnlyBackslash", "\\", 1, "", Default, false, "\\"},
        PrefixCase{"OnlyBackslashAndCaret", "\\^", 1, "", Default, false, "\\^"},
        PrefixCase{"UnknownThenParsingGoesOn", "\\q \\x A", 0, "A", CentreOnPicture, false, "\\q"},
        PrefixCase{"UnknownSwallowsNextBackslash", "\\q\\x A", 0, "x A", Default, false, "\\q"},
        PrefixCase{"BackslashAfterSpaceIsText", " \\x A", 0, " \\x A", Default, false, ""},
        PrefixCase{"BackslashInsideIsText", "A\\x B", 0, "A\\x B", Default, false, ""},
        PrefixCase{"OnlyCommandLeavesEmptyText", "\\x ", 1, "", CentreOnPicture, false, ""}),
    [](const auto &info) { return std::string(info.param.name); });
