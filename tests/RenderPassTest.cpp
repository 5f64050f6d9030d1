/*
 * Tests RenderPass layout on a RecordingCanvas, whose fixed character widths let every expected
 * position be worked out by hand. Renderer runs one pass over its own document and fonts, clearing
 * the canvas records first. It then splits the recorded texts into the footer, which is the last
 * text, and the pieces before it. The parameterised Layout cases use empty titles and compare
 * every piece, the footer position and the used height. The single tests cover the split word, the
 * footer, titles, fonts, deep nodes, script errors, closing and the picture height.
 */
#include "render/RenderPass.h"
#include "RecordingCanvas.h"
#include "RenderTestSupport.h"
#include "fonts/FontSet.h"

#include <gtest/gtest.h>

#include <vector>

// The recording canvas measures every character as half the em height wide and the cell as
// the em height plus a quarter: sections and entries (24 px) are 12 wide with a 30 px cell,
// small entries (20 px) 10 and 25, the footer (16 px) 8 and 20.

namespace {

// The text and top-left corner of one drawn text. Width, height and font are left out so the cases
// stay short.
struct Piece {
    QString text;
    int x;
    int y;
    bool operator==(const Piece &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Piece &piece)
{
    return out << '"' << piece.text.toStdString() << "\" at " << piece.x << ',' << piece.y;
}

struct Rendered {
    std::vector<Piece> pieces; // everything drawn between the titles and the footer
    RecordingCanvas::DrawnText footer;
    std::optional<int> usedHeight;
    QList<ScriptError> scriptErrors;
};

class Renderer {
public:
    Rendered run()
    {
        // Clears the records so each run sees only its own pass; otherwise the same canvas would
        // keep records from earlier passes.
        canvas.clearRecords();
        Rendered result;
        // render() returns no height when it draws nothing, as while closing.
        result.usedHeight = pass.render();
        result.scriptErrors = pass.scriptErrors();
        QList<RecordingCanvas::DrawnText> texts = canvas.texts();
        // When nothing was recorded, the footer stays default-constructed and pieces stays empty.
        if (texts.isEmpty())
            return result;
        // The last text recorded is taken as the footer. Non-empty titles stay at the front of
        // pieces. Empty titles never reach the records, because RecordingCanvas::drawText skips
        // empty text.
        result.footer = texts.takeLast();
        for (const auto &text : texts)
            result.pieces.push_back({text.text, text.x, text.y});
        return result;
    }

    CreditsDocument document;
    FontSet fonts;
    RecordingCanvas canvas;
    // Declared after the document, fonts and canvas it refers to, so those are constructed first.
    RenderPass pass{document, fonts, canvas};
};

// Layout cases with both titles empty, so that only the list and the footer are drawn.
struct LayoutCase {
    const char *name;
    std::vector<NodeLine> nodes;
    std::vector<Piece> pieces;
    // Top of the footer. The used height is expected one footer cell, 20 rows, below it.
    int footerY;
};

void PrintTo(const LayoutCase &c, std::ostream *out)
{
    *out << c.name;
}

class Layout : public ::testing::TestWithParam<LayoutCase> {};

Piece piece(const char *text, int x, int y)
{
    return {QString::fromUtf8(text), x, y};
}

} // namespace

TEST_P(Layout, PlacesEveryPiece)
{
    // Commands that refer to the previous line measure from it. In AlignmentCommands, "\^> E" ends
    // where "Cd" ends, at 0 + 24, so E starts at 12. "\^x Fghi" centres 48 pixels on E's span from
    // 12 to 24, giving 18 - 24 = -6.
    const LayoutCase &c = GetParam();
    Renderer renderer;
    renderer.document.setTitle1(QString());
    renderer.document.setTitle2(QString());
    fillDocument(renderer.document, c.nodes);

    const Rendered rendered = renderer.run();
    EXPECT_EQ(rendered.pieces, c.pieces);
    EXPECT_EQ(rendered.footer.text, QStringLiteral("Credits erstellt mit Rollbild 2000"));
    // The footer text has 34 characters of 8 pixels, so centring puts it at 150 - 136 = 14.
    EXPECT_EQ(rendered.footer.x, 150 - 34 * 8 / 2);
    EXPECT_EQ(rendered.footer.y, c.footerY);
    EXPECT_EQ(rendered.usedHeight, c.footerY + 20);
    EXPECT_TRUE(rendered.scriptErrors.isEmpty());
}

// Right-aligned entries start at 300 minus 12 per character, so "Jürgen" starts at 228. A split
// draws the left part at 0 and the right part right-aligned on the same line: "Jürgen als" (120)
// plus "Grafiker" (96) fit in 300. In OverlongSplit, 168 + 276 = 444 does not fit, so the right
// part moves a line down, to 300 - 276 = 24. In SectionWithTwoEntries the footer lies at 210 + 30
// + 10 = 250.
INSTANTIATE_TEST_SUITE_P(
    RenderPass, Layout,
    ::testing::Values(
        LayoutCase{"EmptyList", {}, {}, 110},
        LayoutCase{"SectionWithTwoEntries",
                   {{0, "Grafik"}, {1, "Jürgen"}, {1, "Anna"}},
                   {piece("Grafik", 0, 150), piece("Jürgen", 228, 180), piece("Anna", 252, 210)},
                   250},
        LayoutCase{"SmallSectionUntilNextSection",
                   {{0, "\\k Tester"}, {1, "A"}, {1, "B"}, {1, "C"}, {0, "S"}, {1, "D"}},
                   {piece("Tester", 0, 150), piece("A", 290, 180), piece("B", 290, 203),
                    piece("C", 290, 226), piece("S", 0, 306), piece("D", 288, 336)},
                   376},
        LayoutCase{"PrefixOnlyEntryIsEmpty",
                   {{0, "S"}, {1, "\\x "}, {1, "B"}},
                   {piece("S", 0, 150), piece("B", 288, 200)},
                   240},
        LayoutCase{"EmptyEntriesInSmallSection",
                   {{0, "\\k S"}, {1, "\\< "}, {1, "A"}, {1, "\\x "}, {1, "B"}},
                   {piece("S", 0, 150), piece("A", 290, 196), piece("B", 290, 235)},
                   270},
        LayoutCase{"EntryBeginningWithAls",
                   {{0, "S"}, {1, "A"}, {1, "als Rolle"}, {1, "B"}},
                   {piece("S", 0, 150), piece("A", 288, 180), piece("Rolle", 240, 190),
                    piece("B", 288, 240)},
                   280},
        LayoutCase{"SplitOnOneLine",
                   {{0, "S"}, {1, "Jürgen als Grafiker"}},
                   {piece("S", 0, 150), piece("Jürgen als", 0, 180), piece("Grafiker", 204, 180)},
                   220},
        LayoutCase{"SplitFollowedByEntryLeavesGap",
                   {{0, "S"}, {1, "A als B"}, {1, "C"}, {0, "T"}},
                   {piece("S", 0, 150), piece("A als", 0, 180), piece("B", 288, 180),
                    piece("C", 288, 230), piece("T", 0, 310)},
                   350},
        LayoutCase{
            "SplitFollowedBySectionLeavesNoGap",
            {{0, "S"}, {1, "A als B"}, {0, "T"}},
            {piece("S", 0, 150), piece("A als", 0, 180), piece("B", 288, 180), piece("T", 0, 260)},
            300},
        LayoutCase{"EndingWithAlsMovesPreviousLineToRightEdge",
                   {{0, "S"}, {1, "Ben als"}, {1, "\\^< X"}},
                   {piece("S", 0, 150), piece("Ben als", 0, 180), piece("X", 300, 230)},
                   270},
        LayoutCase{"OverlongSplitDropsRightPart",
                   {{0, "S"}, {1, "Maximilian als Oberster Grafikdesigner"}},
                   {piece("S", 0, 150), piece("Maximilian als", 0, 180),
                    piece("Oberster Grafikdesigner", 24, 210)},
                   250},
        // The split word counts only as a whole word, so "als" inside a word splits nothing.
        LayoutCase{"AlsEndingAWordBeforeTheSplitWord",
                   {{0, "S"}, {1, "Walser als Grafik"}},
                   {piece("S", 0, 150), piece("Walser als", 0, 180), piece("Grafik", 228, 180)},
                   220},
        LayoutCase{"AlsInsideAWordDoesNotSplit",
                   {{0, "S"}, {1, "Salsa Band"}},
                   {piece("S", 0, 150), piece("Salsa Band", 180, 180)},
                   220},
        LayoutCase{"AlsBeginningAWordDoesNotSplit",
                   {{0, "S"}, {1, "also"}, {1, "also Rolle"}},
                   {piece("S", 0, 150), piece("also", 252, 180), piece("also Rolle", 180, 210)},
                   250},
        LayoutCase{"OnlyTheSplitWordItselfDrawsNothing",
                   {{0, "S"}, {1, "als"}},
                   {piece("S", 0, 150)},
                   200},
        LayoutCase{"AlignmentCommands",
                   {{0, "\\x Mitte"},
                    {0, "\\> Rechts"},
                    {1, "\\< Links"},
                    {1, "\\^< Cd"},
                    {1, "\\^> E"},
                    {1, "\\^x Fghi"}},
                   {piece("Mitte", 120, 150), piece("Rechts", 228, 230), piece("Links", 0, 260),
                    piece("Cd", 0, 290), piece("E", 12, 320), piece("Fghi", -6, 350)},
                   390},
        LayoutCase{"RightOnPreviousLineBeforeAnythingLiesLeftOfPicture",
                   {{0, "\\^> Ab"}},
                   {piece("Ab", -24, 150)},
                   190},
        LayoutCase{"CentredSplitSharesTheLine",
                   {{0, "S"}, {1, "\\x Anna als Grafik"}},
                   {piece("S", 0, 150), piece("Anna als", 102, 180), piece("Grafik", 114, 180)},
                   220},
        LayoutCase{"SplitAlignedToPreviousLine",
                   {{0, "\\> Abc"}, {1, "\\^< Anna als Grafik"}},
                   {piece("Abc", 264, 150), piece("Anna als", 264, 180), piece("Grafik", 264, 180)},
                   220},
        LayoutCase{"LastEntryOfSmallSectionAddsSmallCell",
                   {{0, "\\k S"}, {1, "A"}},
                   {piece("S", 0, 150), piece("A", 290, 180)},
                   215}),
    [](const auto &info) { return std::string(info.param.name); });

// With the split word "as", "Anna as Art" becomes "Anna as" at 0 and "Art" at 300 - 36 = 264.
// "Anna als Art" stays one entry, 144 wide, at 156. The 21-character footer centres at 150 - 84 =
// 66.
TEST(RenderPass, SplitsAtTheDocumentsSplitWordAndDrawsItsFooter)
{
    Renderer renderer;
    renderer.document.setTitle1(QString());
    renderer.document.setTitle2(QString());
    renderer.document.setSettings({QStringLiteral("as"), QStringLiteral("Made with Abspannwerk")});
    fillDocument(renderer.document, {{0, "S"}, {1, "Anna as Art"}, {1, "Anna als Art"}});

    const Rendered rendered = renderer.run();
    const std::vector<Piece> expected{piece("S", 0, 150), piece("Anna as", 0, 180),
                                      piece("Art", 264, 180), piece("Anna als Art", 156, 230)};
    EXPECT_EQ(rendered.pieces, expected);
    EXPECT_EQ(rendered.footer.text, QStringLiteral("Made with Abspannwerk"));
    EXPECT_EQ(rendered.footer.x, 150 - 21 * 8 / 2);
    EXPECT_EQ(rendered.footer.y, 270);
    EXPECT_EQ(rendered.usedHeight, 290);
}

TEST(RenderPass, AnEmptyFooterIsLeftOutWithItsGap)
{
    Renderer renderer;
    renderer.document.setTitle1(QString());
    renderer.document.setTitle2(QString());
    renderer.document.setSettings({CreditsSettings::kDefaultSplitWord, QString()});
    fillDocument(renderer.document, {{0, "S"}, {1, "Anna"}});

    // Called directly, so the records are not cleared. This first pass leaves exactly the section
    // and the entry.
    renderer.pass.render();
    ASSERT_EQ(renderer.canvas.texts().size(), 2);
    EXPECT_EQ(renderer.canvas.texts().last().text, QStringLiteral("Anna"));
    // With no footer, both the footer and the gap before it go. The height ends at Anna's cell,
    // 180 + 30 = 210, instead of 180 + 30 + 10 + 20 = 240.
    EXPECT_EQ(renderer.pass.render(), 210);
}

TEST(RenderPass, DrawsDefaultTitlesCentredInTheirFonts)
{
    Renderer renderer;
    renderer.run();
    const auto &texts = renderer.canvas.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].text, QStringLiteral("Sternensaga - Noch ne Kopie"));
    // At 13 pixels per character, 27 characters span 351, so x is 150 - 175 = -25, left of the
    // picture.
    EXPECT_EQ(texts[0].x, 150 - 27 * 13 / 2);
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_EQ(texts[0].font, renderer.fonts.title1Font());
    EXPECT_EQ(texts[1].text, QStringLiteral("Credits"));
    // Seven characters of 33 pixels span 231, giving 150 - 115 = 35.
    EXPECT_EQ(texts[1].x, 150 - 7 * 33 / 2);
    EXPECT_EQ(texts[1].y, 25);
    EXPECT_EQ(texts[1].font, renderer.fonts.title2Font());
    // The titles do not move the first line, and the footer is Font4 at 12 points.
    EXPECT_EQ(texts[2].y, 110);
    CreditsFont footer = renderer.fonts.entryFont();
    footer.setSize(12);
    EXPECT_EQ(texts[2].font, footer);
}

TEST(RenderPass, TitlesAreNotScript)
{
    Renderer renderer;
    renderer.document.setTitle1(QStringLiteral("\\x Titel"));
    const Rendered rendered = renderer.run();
    EXPECT_EQ(renderer.canvas.texts()[0].text, QStringLiteral("\\x Titel"));
    EXPECT_TRUE(rendered.scriptErrors.isEmpty());
}

TEST(RenderPass, UsesSectionEntryAndSmallEntryFonts)
{
    Renderer renderer;
    fillDocument(renderer.document, {{0, "\\k S"}, {1, "A"}, {0, "T"}, {1, "B"}});
    renderer.run();
    const auto &texts = renderer.canvas.texts();
    // Titles, S, A, T, B and the footer make seven texts; the list's four are at indexes 2 to 5.
    ASSERT_EQ(texts.size(), 7);
    CreditsFont small = renderer.fonts.entryFont();
    // The \k section's entries use the entry font at 15 points.
    small.setSize(15);
    EXPECT_EQ(texts[2].font, renderer.fonts.sectionFont());
    EXPECT_EQ(texts[3].font, small);
    EXPECT_EQ(texts[4].font, renderer.fonts.sectionFont());
    EXPECT_EQ(texts[5].font, renderer.fonts.entryFont());
}

TEST(RenderPass, SkipsNodesDeeperThanEntries)
{
    Renderer renderer;
    renderer.document.setTitle1(QString());
    renderer.document.setTitle2(QString());
    fillDocument(renderer.document, {{0, "S"}, {1, "E"}, {0, "T"}, {1, "Tief"}});
    // A section with entries dropped before an entry: its entries end up one level deeper.
    renderer.document.nodeAt(2)->moveBefore(renderer.document.nodeAt(1));
    ASSERT_EQ(renderer.document.nodeAt(2)->level(), 2);

    const Rendered rendered = renderer.run();
    // T is drawn as an entry, right-aligned at 288. "Tief", at level 2, is not drawn at all.
    EXPECT_EQ(rendered.pieces,
              (std::vector<Piece>{piece("S", 0, 150), piece("T", 288, 180), piece("E", 288, 210)}));
}

TEST(RenderPass, ReportsEveryUnknownCommandWithItsNodeInEveryPass)
{
    Renderer renderer;
    renderer.document.setTitle1(QString());
    renderer.document.setTitle2(QString());
    fillDocument(renderer.document, {{0, "\\X Grafik"}, {1, "\\^y \\K Anna"}, {1, "\\"}});
    // Each error holds the node index and the command as written. Several errors in one node are
    // listed in their order.
    const QList<ScriptError> expected = {{0, QStringLiteral("\\X")},
                                         {1, QStringLiteral("\\^y")},
                                         {1, QStringLiteral("\\K")},
                                         {2, QStringLiteral("\\")}};
    const Rendered first = renderer.run();
    EXPECT_EQ(first.scriptErrors, expected);
    // The pass goes on with the same node after an unknown command.
    EXPECT_EQ(first.pieces[0].text, QStringLiteral("Grafik"));
    EXPECT_EQ(first.pieces[1].text, QStringLiteral("Anna"));
    // A second run reports the same list, not twice as many, so each pass reports its own errors.
    EXPECT_EQ(renderer.run().scriptErrors, expected);
}

TEST(RenderPass, DoesNothingWhileClosing)
{
    Renderer renderer;
    fillDocument(renderer.document, {{0, "S"}, {1, "E"}});
    renderer.pass.setClosing(true);
    const Rendered rendered = renderer.run();
    // A closing pass returns no height and leaves the canvas as it was: no records, and picture
    // height 0.
    EXPECT_FALSE(rendered.usedHeight.has_value());
    EXPECT_TRUE(renderer.canvas.texts().isEmpty());
    EXPECT_TRUE(renderer.canvas.rectangles().isEmpty());
    EXPECT_EQ(renderer.canvas.pictureHeight(), 0);
}

TEST(RenderPass, ClearsThePictureAndLeavesTextBackgroundsClear)
{
    Renderer renderer;
    renderer.run();
    // The only rectangle is the clearing one, so no background is drawn behind any text.
    ASSERT_EQ(renderer.canvas.rectangles().size(), 1);
    const auto &clear = renderer.canvas.rectangles().front();
    EXPECT_EQ(clear.rect, QRect(0, 0, 300, 10000));
    EXPECT_EQ(clear.pen, QColor(Qt::black));
    EXPECT_EQ(clear.fill, QColor(Qt::black));
    EXPECT_EQ(renderer.canvas.pictureHeight(), 10000);
}

TEST(RenderPass, GrowsThePictureInWholeBlocksForLongCreditsAndShrinksItAgain)
{
    Renderer renderer;
    for (int i = 0; i < 200; ++i)
        renderer.document.addSection(QStringLiteral("Abschnitt %1").arg(i));

    const Rendered longCredits = renderer.run();
    // 200 sections end at 70 + 200 * 80 = 16070; nothing is drawn outside the picture.
    EXPECT_EQ(longCredits.pieces.back().y, 16070);
    EXPECT_EQ(*longCredits.usedHeight, 16070 + 30 + 10 + 20);
    // The used height of 16130, rounded up to whole 400-row blocks, is 41 * 400 = 16400.
    EXPECT_EQ(renderer.canvas.pictureHeight(), 16400);
    for (const auto &text : renderer.canvas.texts())
        EXPECT_LE(text.y + text.height, renderer.canvas.pictureHeight()) << text.text.toStdString();
    // The next pass clears everything the longer picture held.
    renderer.run();
    // The second pass's clearing rectangle spans all 16400 grown rows.
    EXPECT_EQ(renderer.canvas.rectangles().front().rect.height(), 16400);

    renderer.document.clear();
    renderer.run();
    // An empty document shrinks the picture back to its 10000-row start.
    EXPECT_EQ(renderer.canvas.pictureHeight(), 10000);
}
