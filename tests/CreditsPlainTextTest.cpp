/*
 * Tests that convert credits between the node tree and indented plain text. The parse table feeds
 * text through CreditsPlainText::parse and compares a short notation of the result, once for each
 * paste target. The target decides where loose or flat lines go: towards a Section they become
 * loose entries, and towards the List they become sections. The copy tests turn nodes into text
 * with fromNode, then parse that text back and expect the same subtree.
 */
#include "document/CreditsPlainText.h"
#include "document/CreditsDocument.h"

#include <gtest/gtest.h>

using CreditsPlainText::Target;

namespace {

// The parse result in a short notation: the loose entries in brackets, then each section with
// its entries in parentheses, as "[x,y] A(a1,a2) B".
QString describe(const CreditsPlainText::Credits &credits)
{
    // Loose entries are printed only when there are some, so an empty result gives an empty
    // string, as the last two parse cases expect.
    QStringList parts;
    if (!credits.entries.isEmpty())
        parts << QLatin1Char('[') + credits.entries.join(QLatin1Char(',')) + QLatin1Char(']');
    for (const CreditsSubtree &section : credits.sections) {
        QString part = section.text;
        // A section without entries is printed bare, without "()", so "Grafik Musik" means two
        // empty sections.
        if (!section.children.empty()) {
            QStringList entries;
            for (const CreditsSubtree &entry : section.children)
                entries << entry.text;
            part += QLatin1Char('(') + entries.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

struct ParseCase {
    const char *name;
    const char *text;
    Target target;
    const char *expected;
};

// Lets gtest print a failing parameter by its case name instead of the struct's bytes.
void PrintTo(const ParseCase &c, std::ostream *out)
{
    *out << c.name;
}

class Parse : public ::testing::TestWithParam<ParseCase> {};

} // namespace

TEST_P(Parse, ReadsSectionsAndEntriesFromIndentation)
{
    const ParseCase &c = GetParam();
    EXPECT_EQ(describe(CreditsPlainText::parse(QString::fromUtf8(c.text), c.target)),
              QString::fromUtf8(c.expected));
}

// The parameter-name lambda reuses each case's name, so every name must be a valid, unique gtest
// identifier.
INSTANTIATE_TEST_SUITE_P(
    CreditsPlainText, Parse,
    ::testing::Values(
        ParseCase{"TabIndentedEntries", "Grafik\n\tAnna\n\tBen\nMusik\n\tCleo\n", Target::List,
                  "Grafik(Anna,Ben) Musik(Cleo)"},
        ParseCase{"IndentedTextIsReadAlikeTowardsASection", "Grafik\n\tAnna\nMusik\n",
                  Target::Section, "Grafik(Anna) Musik"},
        ParseCase{"BlanksIndentLikeATab", "Grafik\n    Anna\n  Ben", Target::List,
                  "Grafik(Anna,Ben)"},
        ParseCase{"FlatTextTowardsASectionIsEntries", "Anna\nBen\nCleo", Target::Section,
                  "[Anna,Ben,Cleo]"},
        ParseCase{"FlatTextTowardsTheListIsSections", "Grafik\nMusik", Target::List,
                  "Grafik Musik"},
        ParseCase{"LeadingEntriesGoToTheSectionOfThePastePoint", "\tAnna\n\tBen\nMusik\n\tCleo",
                  Target::Section, "[Anna,Ben] Musik(Cleo)"},
        ParseCase{"LeadingEntriesWithoutASectionBecomeSections", "\tAnna\n\tBen\nMusik\n\tCleo",
                  Target::List, "Anna Ben Musik(Cleo)"},
        ParseCase{"EmptyAndBlankLinesAreSkipped", "\n\nGrafik\n\n \t \n\tAnna\n\n\tBen\n\n",
                  Target::List, "Grafik(Anna,Ben)"},
        ParseCase{"WindowsLineBreaks", "Grafik\r\n\tAnna\r\n\r\nMusik\r\n", Target::List,
                  "Grafik(Anna) Musik"},
        ParseCase{"OldMacLineBreaks", "Grafik\r\tAnna\rMusik", Target::List, "Grafik(Anna) Musik"},
        ParseCase{"BlanksAroundTextsAreDropped", "Grafik  \t\n\t Anna als Zeichnerin  ",
                  Target::List, "Grafik(Anna als Zeichnerin)"},
        ParseCase{"ScriptPrefixesAndUnstorableCharactersStay", "\\k Dank\n\tZoë ♥\n\t\\r Ende",
                  Target::List, "\\k Dank(Zoë ♥,\\r Ende)"},
        ParseCase{"DeeperIndentationIsAnEntryToo", "Grafik\n\t\tAnna", Target::List,
                  "Grafik(Anna)"},
        ParseCase{"NothingButBlankLines", "\r\n \n\t\n", Target::Section, ""},
        ParseCase{"EmptyText", "", Target::List, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// A section is copied with a tab before each entry and a newline after every line, and an entry is
// copied alone without indentation. A section with no entries is just its own line.
TEST(CreditsPlainText, ASectionIsCopiedWithItsEntriesAndAnEntryAlone)
{
    CreditsDocument document;
    CreditsNode *graphics = document.addSection(QStringLiteral("Grafik"));
    CreditsNode *anna = document.addChild(graphics, QStringLiteral("Anna"));
    document.addChild(graphics, QStringLiteral("Ben"));
    document.addSection(QStringLiteral("Musik"));

    EXPECT_EQ(CreditsPlainText::fromNode(*graphics), QStringLiteral("Grafik\n\tAnna\n\tBen\n"));
    EXPECT_EQ(CreditsPlainText::fromNode(*anna), QStringLiteral("Anna\n"));
    EXPECT_EQ(CreditsPlainText::fromNode(*document.topLevelNode(1)), QStringLiteral("Musik\n"));
}

// The text of a copied section must parse back into exactly one section with no loose entries,
// whichever target it is pasted towards.
TEST(CreditsPlainText, CopiedSectionReadsBackAsItWas)
{
    CreditsDocument document;
    CreditsNode *section = document.addSection(QStringLiteral("\\k Grafik"));
    document.addChild(section, QStringLiteral("Anna als Zeichnerin"));
    document.addChild(section, QStringLiteral("Ben"));

    for (Target target : {Target::List, Target::Section}) {
        const CreditsPlainText::Credits credits =
            CreditsPlainText::parse(CreditsPlainText::fromNode(*section), target);
        EXPECT_TRUE(credits.entries.isEmpty());
        ASSERT_EQ(credits.sections.size(), 1U);
        // CreditsSubtree::of takes the node with its children, so both the section text with its
        // "\k " prefix and each entry are compared.
        EXPECT_EQ(credits.sections.front(), CreditsSubtree::of(*section));
    }
}
