#include "document/CreditsDocument.h"
#include "core/Errors.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Texts and levels in display order, e.g. "S1/0 E1/1".
QString outline(const CreditsDocument &document)
{
    QStringList parts;
    for (int i = 0; i < document.Count(); ++i) {
        const CreditsNode *node = document.GetNodeFromIndex(i);
        parts << QStringLiteral("%1/%2").arg(node->Text()).arg(node->Level());
    }
    return parts.join(QLatin1Char(' '));
}

// Sections S1 (E1, E2), S2 (no entries), S3 (E3).
class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        s1 = document.Add(nullptr, QStringLiteral("S1"));
        e1 = document.AddChild(s1, QStringLiteral("E1"));
        e2 = document.AddChild(s1, QStringLiteral("E2"));
        s2 = document.Add(nullptr, QStringLiteral("S2"));
        s3 = document.Add(nullptr, QStringLiteral("S3"));
        e3 = document.AddChild(s3, QStringLiteral("E3"));
    }

    CreditsDocument document;
    CreditsNode *s1, *e1, *e2, *s2, *s3, *e3;
};

} // namespace

TEST(CreditsDocument, StartsWithDefaultTitlesAndNoNodes)
{
    CreditsDocument document;
    EXPECT_EQ(document.Titel1(), QStringLiteral("Sternensaga - Noch ne Kopie"));
    EXPECT_EQ(document.Titel2(), QStringLiteral("Credits"));
    EXPECT_EQ(document.Count(), 0);
}

TEST(CreditsDocument, AddAppendsSectionsAndAddChildAppendsEntriesInDisplayOrder)
{
    CreditsDocument document;
    CreditsNode *s1 = document.Add(nullptr, QStringLiteral("S1"));
    document.AddChild(s1, QStringLiteral("E1"));
    CreditsNode *s2 = document.Add(s1->child(0), QStringLiteral("S2")); // an entry as sibling
    document.AddChild(s1, QStringLiteral("E2"));

    EXPECT_EQ(outline(document), QStringLiteral("S1/0 E1/1 E2/1 S2/0"));
    EXPECT_EQ(document.GetNodeFromIndex(2)->Text(), QStringLiteral("E2"));
    EXPECT_EQ(document.GetNodeFromIndex(3), s2);
    EXPECT_EQ(s2->AbsoluteIndex(), 3);
    EXPECT_EQ(s1->child(1)->AbsoluteIndex(), 2);
    EXPECT_EQ(s1->child(1)->Index(), 1);
    EXPECT_EQ(s1->child(1)->Parent(), s1);
    EXPECT_EQ(s1->Parent(), nullptr);
    EXPECT_TRUE(s1->HasChildren());
    EXPECT_FALSE(s2->HasChildren());
}

TEST_F(DocumentFixture, LookupOutsideTheListThrowsInvalidIndex)
{
    for (int index : {-1, document.Count(), document.Count() + 5}) {
        try {
            document.GetNodeFromIndex(index);
            FAIL() << "index " << index << " was accepted";
        } catch (const ETreeViewError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Ungültiger Index"));
        }
    }
}

TEST_F(DocumentFixture, LookupAnswersEveryOrderOfIndexesAlike)
{
    // Forward, backward, jumps and repeats must all agree with a fresh document's walk.
    const QList<CreditsNode *> expected = {s1, e1, e2, s2, s3, e3};
    for (int index : {0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 3, 0, 5, 2, 2, 4, 1})
        EXPECT_EQ(document.GetNodeFromIndex(index), expected[index]) << "index " << index;
}

TEST_F(DocumentFixture, LookupForgetsItsPlaceWhenTheListChanges)
{
    EXPECT_EQ(document.GetNodeFromIndex(3), s2);
    document.Delete(e1);
    EXPECT_EQ(document.GetNodeFromIndex(3), s3);
    EXPECT_EQ(document.GetNodeFromIndex(2), s2);
    document.AddChild(s2, QStringLiteral("E4"));
    EXPECT_EQ(document.GetNodeFromIndex(3)->Text(), QStringLiteral("E4"));
    e3->MoveTo(s1, naInsert);
    EXPECT_EQ(document.GetNodeFromIndex(0)->Text(), QStringLiteral("E3"));
}

struct MoveCase {
    const char *name;
    const char *moved;
    const char *destination;
    const char *outline;
};

void PrintTo(const MoveCase &c, std::ostream *out)
{
    *out << c.name;
}

class MoveTo : public DocumentFixture, public ::testing::WithParamInterface<MoveCase> {
protected:
    CreditsNode *byText(const char *text)
    {
        for (int i = 0; i < document.Count(); ++i) {
            if (document.GetNodeFromIndex(i)->Text() == QLatin1String(text))
                return document.GetNodeFromIndex(i);
        }
        return nullptr;
    }
};

TEST_P(MoveTo, GivesTheNodeTheLevelOfItsNewPlace)
{
    const MoveCase &c = GetParam();
    byText(c.moved)->MoveTo(byText(c.destination), naInsert);
    EXPECT_EQ(outline(document), QString::fromLatin1(c.outline));
}

INSTANTIATE_TEST_SUITE_P(
    CreditsDocument, MoveTo,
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

TEST_F(DocumentFixture, MoveExpandsTheNewParentAndEmptiesTheOldOne)
{
    e3->MoveTo(e1, naInsert);
    EXPECT_TRUE(s1->expanded());
    EXPECT_FALSE(s3->HasChildren());
    EXPECT_EQ(e3->Parent(), s1);
    EXPECT_EQ(e3->Index(), 0);
    EXPECT_EQ(e1->Index(), 1);
}

TEST_F(DocumentFixture, DeleteNotifiesTheNodeFirstWhileItIsStillListedThenEachEntry)
{
    QStringList notices;
    QObject::connect(&document, &CreditsDocument::deletion, [&](CreditsNode *node) {
        // At the first notice the whole section is still in the list.
        notices << QStringLiteral("%1@%2").arg(node->Text()).arg(document.Count());
    });
    document.Delete(s1);
    EXPECT_EQ(notices, (QStringList{QStringLiteral("S1@6"), QStringLiteral("E1@6"),
                                    QStringLiteral("E2@6")}));
    EXPECT_EQ(outline(document), QStringLiteral("S2/0 S3/0 E3/1"));
}

TEST_F(DocumentFixture, ClearNotifiesOncePerNode)
{
    QSignalSpy deletions(&document, &CreditsDocument::deletion);
    document.Clear();
    EXPECT_EQ(deletions.count(), 6);
    EXPECT_EQ(document.Count(), 0);
    EXPECT_EQ(document.Titel1(), CreditsDocument::kDefaultTitel1);
}

TEST_F(DocumentFixture, StructuralSignalsComeInPairsAroundEachChange)
{
    QStringList log;
    auto record = [&log](const char *what) { log << QString::fromLatin1(what); };
    QObject::connect(&document, &CreditsDocument::nodesAboutToBeInserted,
                     [&](CreditsNode *parent, int first, int last) {
                         EXPECT_EQ(parent, s2);
                         EXPECT_EQ(first, 0);
                         EXPECT_EQ(last, 0);
                         EXPECT_EQ(s2->childCount(), 0);
                         record("insert");
                     });
    QObject::connect(&document, &CreditsDocument::nodesInserted, [&] { record("inserted"); });
    QObject::connect(&document, &CreditsDocument::nodesAboutToBeRemoved,
                     [&](CreditsNode *parent, int first, int) {
                         EXPECT_EQ(parent, s1);
                         EXPECT_EQ(first, 0);
                         EXPECT_EQ(s1->childCount(), 2);
                         record("remove");
                     });
    QObject::connect(&document, &CreditsDocument::nodesRemoved, [&] { record("removed"); });
    QObject::connect(&document, &CreditsDocument::nodeAboutToBeMoved,
                     [&](CreditsNode *node, CreditsNode *parent, int row) {
                         EXPECT_EQ(node, e3);
                         EXPECT_EQ(parent, nullptr);
                         EXPECT_EQ(row, 1);
                         record("move");
                     });
    QObject::connect(&document, &CreditsDocument::nodeMoved, [&] { record("moved"); });
    QObject::connect(&document, &CreditsDocument::textChanged, [&] { record("text"); });

    document.AddChild(s2, QStringLiteral("E4"));
    document.Delete(e1);
    e3->MoveTo(s2, naInsert);
    e3->setText(QStringLiteral("E3 neu"));
    e3->setText(QStringLiteral("E3 neu"));

    EXPECT_EQ(log, (QStringList{QStringLiteral("insert"), QStringLiteral("inserted"),
                                QStringLiteral("remove"), QStringLiteral("removed"),
                                QStringLiteral("move"), QStringLiteral("moved"),
                                QStringLiteral("text")}));
}

TEST(CreditsDocument, TitleChangesNotifyOnlyWhenTheTextChanges)
{
    CreditsDocument document;
    QSignalSpy first(&document, &CreditsDocument::titel1Changed);
    QSignalSpy second(&document, &CreditsDocument::titel2Changed);
    document.setTitel1(QStringLiteral("Mein Spiel"));
    document.setTitel1(QStringLiteral("Mein Spiel"));
    document.setTitel2(QString());
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 1);
    EXPECT_EQ(document.Titel2(), QString());
}
