/*
 * Checks how the interface language is settled: from the system's list of UI languages, from a
 * choice stored in the settings, and by installing the embedded English translation. The fixture
 * turns on the QStandardPaths test mode and clears the settings before and after each test, so a
 * stored choice never carries over from one test to the next.
 */
#include "core/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

struct SystemCase {
    QStringList uiLanguages;
    InterfaceLanguage expected;
};

class InterfaceLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
    }
    void TearDown() override { QSettings().clear(); }
};

} // namespace

TEST_F(InterfaceLanguageTest, FollowsTheSystemsFirstLanguage)
{
    // Only the first system language counts: German in any region gives German, any other language
    // English, and a list with no language in it falls back to German.
    const SystemCase cases[] = {
        {{QStringLiteral("de-DE")}, InterfaceLanguage::German},
        {{QStringLiteral("de-AT"), QStringLiteral("en-US")}, InterfaceLanguage::German},
        {{QStringLiteral("de")}, InterfaceLanguage::German},
        {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, InterfaceLanguage::English},
        {{QStringLiteral("fr-FR")}, InterfaceLanguage::English},
        {{QStringLiteral("ja-JP")}, InterfaceLanguage::English},
        // A system that names no language keeps the language the texts are written in.
        {{QStringLiteral("C")}, InterfaceLanguage::German},
        {{}, InterfaceLanguage::German},
    };
    for (const SystemCase &c : cases)
        EXPECT_EQ(InterfaceLanguages::forSystem(c.uiLanguages), c.expected)
            << c.uiLanguages.join(u',').toStdString();
}

TEST_F(InterfaceLanguageTest, TheChoiceIsKeptUntilItIsTakenBack)
{
    // The fixture has just cleared the settings, so nothing is stored yet.
    EXPECT_EQ(InterfaceLanguages::chosen(), std::nullopt);
    InterfaceLanguages::choose(InterfaceLanguage::English);
    EXPECT_EQ(InterfaceLanguages::chosen(), InterfaceLanguage::English);
    EXPECT_EQ(InterfaceLanguages::current(), InterfaceLanguage::English);
    InterfaceLanguages::choose(InterfaceLanguage::German);
    EXPECT_EQ(InterfaceLanguages::current(), InterfaceLanguage::German);
    // Choosing nullopt removes the stored choice instead of storing a language.
    InterfaceLanguages::choose(std::nullopt);
    EXPECT_EQ(InterfaceLanguages::chosen(), std::nullopt);
}

TEST_F(InterfaceLanguageTest, EnglishComesFromTheEmbeddedTranslation)
{
    const char *context = "abspannwerk-cli";
    const char *source = "abspannwerk-cli: %1\nHilfe: abspannwerk-cli --help";
    // German is the language of the source texts, so installing it must leave translate returning
    // the source string unchanged.
    InterfaceLanguages::install(*QCoreApplication::instance(), InterfaceLanguage::German);
    EXPECT_EQ(QCoreApplication::translate(context, source), QString::fromUtf8(source));
    InterfaceLanguages::install(*QCoreApplication::instance(), InterfaceLanguage::English);
    EXPECT_EQ(QCoreApplication::translate(context, source),
              QStringLiteral("abspannwerk-cli: %1\nHelp: abspannwerk-cli --help"));
}
