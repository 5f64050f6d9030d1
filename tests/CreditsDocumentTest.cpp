/*
 * Tests CreditsDocument, a list of top-level sections and their entries that is addressed both as
 * a tree (parent, row) and by flat display index. The outline helper renders the display order as
 * text/level pairs, and most tests compare it against an expected string. DocumentFixture builds
 * the same six-node document for each test, so expected outlines and indexes can be written out in
 * full. The tests cover index lookup and its errors, the two move calls and the levels they
 * assign, insertion, the order of change signals, clearing, title notifications, and restoring a
 * removed subtree.
 */
#include "document/CreditsDocument.h"
#include "core/Errors.h"
#include "document/CreditsSubtree.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Texts and levels in display order, e.g. "S1/0 E1/1".
QString outline(const CreditsDocument &document)
{
    QStringList parts;
    // Walks by display index rather than down the tree, so a passing comparison also shows that
    // nodeAt and level agree with the tree shape.
    for (int i = 0; i < document.count(); ++i) {
        const CreditsNode *node = document.nodeAt(i);
        parts << QStringLiteral("%1/%2").arg(node->text()).arg(node->level());
    }
    return parts.join(QLatin1Char(' '));
}

// Sections S1 (E1, E2), S2 (no entries), S3 (E3).
class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        s1 = document.addSection(QStringLiteral("S1"));
        e1 = document.addChild(s1, QStringLiteral("E1"));
        e2 = document.addChild(s1, QStringLiteral("E2"));
        s2 = document.addSection(QStringLiteral("S2"));
        s3 = document.addSection(QStringLiteral("S3"));
        e3 = document.addChild(s3, QStringLiteral("E3"));
    }

    // Linear search in display order that returns the first node with that text, or nullptr. The
    // fixture texts are unique, and the move tests dereference the result without a check.
    CreditsNode *byText(const char *text)
    {
        for (int i = 0; i < document.count(); ++i) {
            if (document.nodeAt(i)->text() == QLatin1String(text))
                return document.nodeAt(i);
        }
        return nullptr;
    }

    CreditsDocument document;
    // Tests compare nodes through these pointers after moves and removals, so a move must keep the
    // same node object rather than replace it.
    CreditsNode *s1, *e1, *e2, *s2, *s3, *e3;
};

} // namespace

TEST(CreditsDocument, StartsWithDefaultTitlesAndNoNodes)
{
    CreditsDocument document;
    EXPECT_EQ(document.title1(), QStringLiteral("Sternensaga - Noch ne Kopie"));
    EXPECT_EQ(document.title2(), QStringLiteral("Credits"));
    EXPECT_EQ(document.count(), 0);
}

TEST(CreditsDocument, AddSectionAppendsAtTheEndAndAddChildAppendsEntriesInDisplayOrder)
{
    CreditsDocument document;
    CreditsNode *s1 = document.addSection(QStringLiteral("S1"));
    document.addChild(s1, QStringLiteral("E1"));
    CreditsNode *s2 = document.addSection(QStringLiteral("S2"));
    // E2 joins S1 after S2 already exists, yet it lands before S2 in display order, which pushes
    // S2 from index 2 to index 3.
    document.addChild(s1, QStringLiteral("E2"));

    EXPECT_EQ(outline(document), QStringLiteral("S1/0 E1/1 E2/1 S2/0"));
    EXPECT_EQ(document.nodeAt(2)->text(), QStringLiteral("E2"));
    EXPECT_EQ(document.nodeAt(3), s2);
    // absoluteIndex is the display position and row is the position among siblings. For E2 these
    // are 2 and 1.
    EXPECT_EQ(s2->absoluteIndex(), 3);
    EXPECT_EQ(s1->child(1)->absoluteIndex(), 2);
    EXPECT_EQ(s1->child(1)->row(), 1);
    EXPECT_EQ(s1->child(1)->parent(), s1);
    EXPECT_EQ(s1->parent(), nullptr);
    EXPECT_TRUE(s1->hasChildren());
    EXPECT_FALSE(s2->hasChildren());
}

TEST_F(DocumentFixture, LookupOutsideTheListThrowsInvalidIndex)
{
    // With six nodes this tries -1, 6 and 11, covering the position just past the end as well as
    // values well beyond it.
    for (int index : {-1, document.count(), document.count() + 5}) {
        try {
            document.nodeAt(index);
            FAIL() << "index " << index << " was accepted";
        } catch (const InvalidIndexError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Ungültiger Index"));
        }
    }
}

TEST_F(DocumentFixture, LookupAnswersEveryOrderOfIndexesAlike)
{
    // Forward, backward, jumps and repeats must all agree with a fresh document's walk.
    const QList<CreditsNode *> expected = {s1, e1, e2, s2, s3, e3};
    // The list revisits indexes backwards, with jumps and with repeats, so each lookup is made
    // right after a different previous one.
    for (int index : {0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 3, 0, 5, 2, 2, 4, 1})
        EXPECT_EQ(document.nodeAt(index), expected[index]) << "index " << index;
}

TEST_F(DocumentFixture, LookupForgetsItsPlaceWhenTheListChanges)
{
    EXPECT_EQ(document.nodeAt(3), s2);
    // Removing E1 leaves S1 E2 S2 S3 E3, so index 3 now holds S3 and index 2 holds S2.
    document.remove(e1);
    EXPECT_EQ(document.nodeAt(3), s3);
    EXPECT_EQ(document.nodeAt(2), s2);
    // E4 goes under S2, giving S1 E2 S2 E4 S3 E3, so index 3 becomes E4.
    document.addChild(s2, QStringLiteral("E4"));
    EXPECT_EQ(document.nodeAt(3)->text(), QStringLiteral("E4"));
    e3->moveBefore(s1);
    EXPECT_EQ(document.nodeAt(0)->text(), QStringLiteral("E3"));
}

// One moveBefore scenario: the node named moved is placed before the node named destination, and
// outline is the expected display order afterwards.
struct MoveCase {
    const char *name;
    const char *moved;
    const char *destination;
    const char *outline;
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's raw bytes.
void PrintTo(const MoveCase &c, std::ostream *out)
{
    *out << c.name;
}

class MoveBefore : public DocumentFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveBefore, GivesTheNodeTheLevelOfItsNewPlace)
{
    const MoveCase &c = GetParam();
    byText(c.moved)->moveBefore(byText(c.destination));
    EXPECT_EQ(outline(document), QString::fromLatin1(c.outline));
}

// These cases show that the moved node takes the parent and level of the destination. A section
// brings its entries along with their relative depth, so S3 before E2 gives S3/1 and E3/2. Moving
// a node onto itself, before its next sibling, or into its own descendant leaves the outline
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    CreditsDocument, MoveBefore,
    ::testing::Values(
        MoveCase{"EntryBeforeSectionBecomesSection", "E1", "S2", "S1/0 E2/1 E1/0 S2/0 S3/0 E3/1"},
        MoveCase{"EmptySectionBeforeEntryBecomesEntry", "S2", "E2",
                 "S1/0 E1/1 S2/1 E2/1 S3/0 E3/1"},
        MoveCase{"SectionTakesItsEntriesAlong", "S3", "S1", "S3/0 E3/1 S1/0 E1/1 E2/1 S2/0"},
        MoveCase{"SectionWithEntriesBeforeLaterSection", "S1", "S3",
                 "S2/0 S1/0 E1/1 E2/1 S3/0 E3/1"},
        MoveCase{"EntryToOtherSection", "E1", "E3", "S1/0 E2/1 S2/0 S3/0 E1/1 E3/1"},
        MoveCase{"EntryUpWithinSection", "E2", "E1", "S1/0 E2/1 E1/1 S2/0 S3/0 E3/1"},
        MoveCase{"OntoItselfChangesNothing", "E1", "E1", "S1/0 E1/1 E2/1 S2/0 S3/0 E3/1"},
        MoveCase{"BeforeNextSiblingChangesNothing", "E1", "E2", "S1/0 E1/1 E2/1 S2/0 S3/0 E3/1"},
        MoveCase{"IntoOwnDescendantChangesNothing", "S1", "E2", "S1/0 E1/1 E2/1 S2/0 S3/0 E3/1"},
        MoveCase{"SectionWithEntriesBeforeEntryGoesOneLevelDeeper", "S3", "E2",
                 "S1/0 E1/1 S3/1 E3/2 E2/1 S2/0"}),
    [](const auto &info) { return std::string(info.param.name); });

// One moveNode scenario: the parent is named by text, and row is the node's row under that parent
// after the move.
struct MoveToCase {
    const char *name;
    const char *moved;
    const char *parent; // nullptr: the top level
    int row;
    const char *outline;
};

void PrintTo(const MoveToCase &c, std::ostream *out)
{
    *out << c.name;
}

class MoveTo : public DocumentFixture, public ::testing::WithParamInterface<MoveToCase> {};

// The row counts after the move: undoing a move puts the node back at the row it came from.
TEST_P(MoveTo, PutsTheNodeAtTheRowItNamesAfterTheMove)
{
    const MoveToCase &c = GetParam();
    // For EntryDownWithinSection, S1 holds only E2 once E1 is lifted out, so row 1 places E1 after
    // E2. For EntryToTheEndOfTheTopLevel, row 3 comes after S1, S2 and S3, so E1 becomes a level-0
    // node after E3.
    document.moveNode(byText(c.moved), c.parent ? byText(c.parent) : nullptr, c.row);
    EXPECT_EQ(outline(document), QString::fromLatin1(c.outline));
}

// IntoItselfChangesNothing gives E1, a child of S1, as the new parent of S1. The move is refused
// and the outline stays as it was.
INSTANTIATE_TEST_SUITE_P(
    CreditsDocument, MoveTo,
    ::testing::Values(
        MoveToCase{"EntryDownWithinSection", "E1", "S1", 1, "S1/0 E2/1 E1/1 S2/0 S3/0 E3/1"},
        MoveToCase{"EntryToTheEndOfAnotherSection", "E1", "S3", 1, "S1/0 E2/1 S2/0 S3/0 E3/1 E1/1"},
        MoveToCase{"EntryIntoAnEmptySection", "E3", "S2", 0, "S1/0 E1/1 E2/1 S2/0 E3/1 S3/0"},
        MoveToCase{"EntryToTheEndOfTheTopLevel", "E1", nullptr, 3, "S1/0 E2/1 S2/0 S3/0 E3/1 E1/0"},
        MoveToCase{"SectionDownTakesItsEntries", "S1", nullptr, 2, "S2/0 S3/0 E3/1 S1/0 E1/1 E2/1"},
        MoveToCase{"SectionBecomesAnEntry", "S2", "S1", 0, "S1/0 S2/1 E1/1 E2/1 S3/0 E3/1"},
        MoveToCase{"ToItsOwnRowChangesNothing", "E2", "S1", 1, "S1/0 E1/1 E2/1 S2/0 S3/0 E3/1"},
        MoveToCase{"IntoItselfChangesNothing", "S1", "E1", 0, "S1/0 E1/1 E2/1 S2/0 S3/0 E3/1"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DocumentFixture, InsertChildPutsTheNodeAtItsRow)
{
    // A nullptr parent inserts at the top level. Row 1 under S1 places E4 between E1 and E2, and
    // row 0 under the empty S2 makes E5 its only entry.
    document.insertChild(s1, 1, QStringLiteral("E4"));
    document.insertChild(nullptr, 0, QStringLiteral("S0"));
    document.insertChild(s2, 0, QStringLiteral("E5"));
    EXPECT_EQ(outline(document), QStringLiteral("S0/0 S1/0 E1/1 E4/1 E2/1 S2/0 E5/1 S3/0 E3/1"));
    // Six fixture nodes plus three inserted nodes make 9. E4 ends up at index 3 because S0 now
    // comes first.
    EXPECT_EQ(document.count(), 9);
    EXPECT_EQ(document.nodeAt(3)->text(), QStringLiteral("E4"));
}

TEST_F(DocumentFixture, MoveExpandsTheNewParentAndEmptiesTheOldOne)
{
    // E3 takes E1's place under S1, which pushes E1 to row 1 and leaves S3 with no entries.
    e3->moveBefore(e1);
    EXPECT_TRUE(s1->expanded());
    EXPECT_FALSE(s3->hasChildren());
    EXPECT_EQ(e3->parent(), s1);
    EXPECT_EQ(e3->row(), 0);
    EXPECT_EQ(e1->row(), 1);
}

TEST_F(DocumentFixture, RemovalIsAnnouncedWhileTheSectionIsStillListed)
{
    QStringList notices;
    // A nullptr parent means first and last are top-level rows, so the node is looked up through
    // topLevelNode.
    QObject::connect(&document, &CreditsDocument::nodesAboutToBeRemoved,
                     [&](const CreditsNode *parent, int first, int last) {
                         // The whole section with its entries is still in the list.
                         const CreditsNode *node =
                             parent ? parent->child(first) : document.topLevelNode(first);
                         notices << QStringLiteral("%1@%2-%3 of %4")
                                        .arg(node->text())
                                        .arg(first)
                                        .arg(last)
                                        .arg(document.count());
                     });
    document.remove(s1);
    // The single notice covers row 0 only (0-0), although S1 takes three display slots. The count
    // of 6 shows that S1 and its entries were still listed when the signal was sent.
    EXPECT_EQ(notices, QStringList{QStringLiteral("S1@0-0 of 6")});
    EXPECT_EQ(outline(document), QStringLiteral("S2/0 S3/0 E3/1"));
}

TEST_F(DocumentFixture, ClearEmptiesTheListOnceAndKeepsTheTitles)
{
    // The spies check that clearing sends one announcement pair for the whole list rather than one
    // per node.
    QSignalSpy aboutToBeCleared(&document, &CreditsDocument::aboutToBeCleared);
    QSignalSpy cleared(&document, &CreditsDocument::cleared);
    document.clear();
    EXPECT_EQ(aboutToBeCleared.count(), 1);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(document.count(), 0);
    // The fixture never sets title1, so it still holds the default after clear.
    EXPECT_EQ(document.title1(), CreditsDocument::kDefaultTitle1);
}

TEST_F(DocumentFixture, StructuralSignalsComeInPairsAroundEachChange)
{
    QStringList log;
    auto record = [&log](const char *what) { log << QString::fromLatin1(what); };
    // Each handler checks the document in its "about to" state: S2 has no entries yet and S1 still
    // holds both of its entries.
    QObject::connect(&document, &CreditsDocument::nodesAboutToBeInserted,
                     [&](const CreditsNode *parent, int first, int last) {
                         EXPECT_EQ(parent, s2);
                         EXPECT_EQ(first, 0);
                         EXPECT_EQ(last, 0);
                         EXPECT_EQ(s2->childCount(), 0);
                         record("insert");
                     });
    QObject::connect(&document, &CreditsDocument::nodesInserted, [&] { record("inserted"); });
    QObject::connect(&document, &CreditsDocument::nodesAboutToBeRemoved,
                     [&](const CreditsNode *parent, int first, int) {
                         EXPECT_EQ(parent, s1);
                         EXPECT_EQ(first, 0);
                         EXPECT_EQ(s1->childCount(), 2);
                         record("remove");
                     });
    QObject::connect(&document, &CreditsDocument::nodesRemoved, [&] { record("removed"); });
    // Moving E3 before S2 is announced with a nullptr parent and row 1, which is S2's top-level
    // row before the move.
    QObject::connect(&document, &CreditsDocument::nodeAboutToBeMoved,
                     [&](const CreditsNode *node, const CreditsNode *parent, int row) {
                         EXPECT_EQ(node, e3);
                         EXPECT_EQ(parent, nullptr);
                         EXPECT_EQ(row, 1);
                         record("move");
                     });
    QObject::connect(&document, &CreditsDocument::nodeMoved, [&] { record("moved"); });
    QObject::connect(&document, &CreditsDocument::textChanged, [&] { record("text"); });

    document.addChild(s2, QStringLiteral("E4"));
    document.remove(e1);
    e3->moveBefore(s2);
    e3->setText(QStringLiteral("E3 neu"));
    // Setting the same text a second time sends no textChanged, so the log ends with a single
    // "text".
    e3->setText(QStringLiteral("E3 neu"));

    EXPECT_EQ(log, (QStringList{QStringLiteral("insert"), QStringLiteral("inserted"),
                                QStringLiteral("remove"), QStringLiteral("removed"),
                                QStringLiteral("move"), QStringLiteral("moved"),
                                QStringLiteral("text")}));
}

TEST(CreditsDocument, TitleChangesNotifyOnlyWhenTheTextChanges)
{
    CreditsDocument document;
    QSignalSpy first(&document, &CreditsDocument::title1Changed);
    QSignalSpy second(&document, &CreditsDocument::title2Changed);
    document.setTitle1(QStringLiteral("Mein Spiel"));
    document.setTitle1(QStringLiteral("Mein Spiel"));
    // Replacing "Credits" with an empty string counts as a change. The repeated setTitle1 with the
    // same text adds no second signal.
    document.setTitle2(QString());
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 1);
    EXPECT_EQ(document.title2(), QString());
}

TEST_F(DocumentFixture, SubtreeTakenAwayComesBackAtItsPlaceExpanded)
{
    // The subtree is captured before removal and compares equal to a capture of the restored node.
    // This shows that texts and entries come back unchanged.
    const CreditsSubtree taken = CreditsSubtree::of(*s1);
    document.remove(s1);
    // Row 0 with a nullptr parent puts S1 back first among the top-level sections, and the
    // returned node is the restored section.
    CreditsNode *restored = insertSubtree(document, nullptr, 0, taken);

    EXPECT_EQ(outline(document), QStringLiteral("S1/0 E1/1 E2/1 S2/0 S3/0 E3/1"));
    EXPECT_TRUE(restored->expanded());
    EXPECT_EQ(CreditsSubtree::of(*restored), taken);
}
