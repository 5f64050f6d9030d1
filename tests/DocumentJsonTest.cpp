/*
 * Tests reading and writing a credits document as JSON. fromJson either fills the given document
 * or throws an AbspannwerkError with a German message that names the faulty key or node. Keys
 * missing from the input keep the document's current values. toJson writes splitWord and footer
 * only when they differ from the defaults, and a round trip must give back the same settings.
 */
#include "document/DocumentJson.h"

#include "FileTestSupport.h"
#include "core/Errors.h"
#include "document/CreditsDocument.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(DocumentJsonTest, RejectsWhatIsNoCreditsDocument)
{
    // Each pair is an input that must be refused, with the exact message it must produce. Node
    // messages count nodes from 0, so the stray level 2 node is "Knoten 1".
    const std::pair<const char *, const char *> cases[] = {
        {"{\"nodes\": [", "Fehler im JSON bei Zeichen 11"},
        {"[1, 2]", "Das JSON muss ein Objekt mit \"Titel1\", \"Titel2\" und \"nodes\" sein"},
        {"{\"Titel1\": 5}", "\"Titel1\" muss ein Text sein"},
        {"{\"nodes\": {}}", "\"nodes\" muss eine Liste sein"},
        {"{\"nodes\": [{\"level\": 1, \"text\": \"a\"}]}",
         "Knoten 0: Eintrag vor dem ersten Abschnitt"},
        {"{\"nodes\": [{\"level\": 0, \"text\": \"A\"}, {\"level\": 2, \"text\": \"a\"}]}",
         "Knoten 1: \"level\" muss 0 oder 1 sein"},
        {"{\"nodes\": [{\"level\": 0}]}", "Knoten 0: \"text\" muss ein Text sein"},
        {"{\"nodes\": [7]}", "Knoten 0: \"text\" muss ein Text sein"},
        {"{\"splitWord\": 1}", "\"splitWord\" muss ein Text sein"},
        {"{\"footer\": null}", "\"footer\" muss ein Text sein"},
    };
    // Any other exception type escapes the catch and fails the test, so the refusals must come as
    // AbspannwerkError.
    for (const auto &[json, message] : cases) {
        SCOPED_TRACE(json);
        CreditsDocument document;
        try {
            DocumentJson::fromJson(json, document);
            ADD_FAILURE() << "accepted";
        } catch (const AbspannwerkError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(message));
        }
    }
}

// The input has no "Titel2", so the value set before reading must survive while Titel1 and the
// nodes are replaced.
TEST(DocumentJsonTest, MissingTitlesKeepTheirValues)
{
    CreditsDocument document;
    document.setTitle2(QStringLiteral("bleibt"));
    DocumentJson::fromJson(R"({"Titel1": "neu", "nodes": [{"level": 0, "text": "A"},
                             {"level": 1, "text": "a"}]})",
                           document);
    EXPECT_EQ(describe(document), lines({"neu", "bleibt", "0:A", "1:a"}));
}

// The expected key lists are sorted because QJsonObject::keys returns keys in sorted order, with
// capitals first: "Titel1", "Titel2", "footer", "nodes", "splitWord".
TEST(DocumentJsonTest, SettingsAppearOnlyWhereTheyDifferFromTheDefaults)
{
    const struct {
        CreditsSettings settings;
        std::vector<const char *> keys;
    } cases[] = {
        {CreditsSettings(), {"Titel1", "Titel2", "nodes"}},
        {{QStringLiteral("as"), CreditsSettings::kDefaultFooter},
         {"Titel1", "Titel2", "nodes", "splitWord"}},
        {{CreditsSettings::kDefaultSplitWord, QString()}, {"Titel1", "Titel2", "footer", "nodes"}},
    };
    for (const auto &c : cases) {
        CreditsDocument document;
        document.setSettings(c.settings);
        const QByteArray json = DocumentJson::toJson(document);
        EXPECT_EQ(QJsonDocument::fromJson(json).object().keys(), lines(c.keys));

        CreditsDocument back;
        // The target starts with settings other than the defaults, so a key absent from the JSON
        // must still reset that setting to its default, not keep "x" or "y".
        back.setSettings({QStringLiteral("x"), QStringLiteral("y")});
        DocumentJson::fromJson(json, back);
        EXPECT_EQ(back.settings(), c.settings);
    }
}
