/*
 * Tests the Unicode credits format next to the ANSI ".rba" one. It covers exact bytes written,
 * what an ANSI-style read makes of a Unicode file, a file round trip for every script sample, the
 * format chosen by the file name, the rule that only default settings fit an ANSI file, and the
 * errors for characters that cannot be stored and for damaged files. Byte literals are written in
 * hex, and readBytes feeds them through an in-memory buffer.
 */
#include "document/UnicodeCreditsFile.h"

#include "FileTestSupport.h"
#include "RenderTestSupport.h"
#include "ScriptSamples.h"
#include "core/Errors.h"
#include "document/CreditsDocument.h"
#include "document/CreditsFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const char *hex)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the blanks inside the
    // literals only group bytes for the reader.
    return QByteArray::fromHex(hex);
}

void readBytes(const QByteArray &data, CreditsDocument &document)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // Goes through the same CreditsFile::read a file load uses, but with no temporary file; errors
    // from read propagate to the test.
    CreditsFile::read(buffer, document);
}

// The smallest file of the layout: default titles left empty, no nodes.
const QByteArray kHeader = bytesOf("1A41425350414E4E2D52425501");
// The damaged-file cases append bytes to this, so each of them starts from a file that would
// otherwise read as an empty document.
const QByteArray kEmptyCredits = kHeader + bytesOf("00 01 616C7305 06");

} // namespace

TEST(UnicodeCreditsFile, WritesTitlesSettingsAndNodesByteForByte)
{
    CreditsDocument document;
    document.setTitle1(QStringLiteral("Игра"));
    document.setTitle2(QStringLiteral("Credits"));
    document.setSettings({QStringLiteral("as"), QStringLiteral("Fin")});
    fillDocument(document, {{0, "Art"}, {1, "Ana as Ω"}});

    const QByteArray expected = kHeader + bytesOf("D098D0B3D180D0B000"
                                                  "4372656469747301"
                                                  "617305"
                                                  "46696E06"
                                                  "41727402"
                                                  "416E61206173 20CEA903");
    // Written with the explicit Unicode format, so the title in Cyrillic and the Ω in the entry do
    // not depend on the format chosen by default.
    EXPECT_EQ(CreditsFile::toBytes(document, CreditsFile::Format::Unicode), expected);
}

TEST(UnicodeCreditsFile, NoReaderOfAnsiFilesGetsPastTheHeader)
{
    // An ".rba" reader stops at the end mark and keeps the defaults it started with.
    EXPECT_EQ(kHeader.front(), '\x1A');
    CreditsDocument document;
    // After reading this whole Unicode file, title1 and the footer must both be empty.
    readBytes(kEmptyCredits, document);
    EXPECT_EQ(document.title1(), QString());
    EXPECT_EQ(document.settings().footer, QString());
}

TEST(UnicodeCreditsFile, EveryScriptSavesAndLoadsBackUnchanged)
{
    QTemporaryDir dir;
    for (const ScriptSample &sample : scriptSamples()) {
        SCOPED_TRACE(sample.script);
        CreditsDocument document;
        document.setTitle1(sample.name);
        document.setSettings({sample.name, sample.name + sample.name});
        CreditsNode *section = document.addSection(sample.name);
        document.addChild(section, sample.name + QStringLiteral(" als ") + sample.name);
        // Without expand the loaded and the built document would differ in expansion, and the
        // describe comparison below would fail for that reason alone.
        section->expand(); // as reading leaves a section with entries
        // Every sample name begins beyond Windows-1252, so fitsAnsi must be false for every
        // sample.
        EXPECT_FALSE(CreditsFile::fitsAnsi(document));

        const QString fileName = dir.filePath(QStringLiteral("team.rbu"));
        // The ".rbu" name makes save choose the Unicode format; the same file is overwritten for
        // each sample.
        CreditsFile::save(document, fileName);
        CreditsDocument loaded;
        CreditsFile::load(fileName, loaded);
        EXPECT_EQ(describe(loaded), describe(document));
        EXPECT_EQ(loaded.settings(), document.settings());
    }
}

TEST(UnicodeCreditsFile, TheFileNameChoosesTheFormat)
{
    QTemporaryDir dir;
    CreditsDocument document;
    fillDocument(document, {{0, "Grafik"}, {1, "Jürgen"}});
    const QString ansiName = dir.filePath(QStringLiteral("a.rba"));
    // The capitalised extension still yields a Unicode file, so matching the extension ignores
    // case.
    const QString unicodeName = dir.filePath(QStringLiteral("a.RBU"));
    CreditsFile::save(document, ansiName);
    CreditsFile::save(document, unicodeName);
    QFile ansi(ansiName);
    QFile unicode(unicodeName);
    ASSERT_TRUE(ansi.open(QIODevice::ReadOnly));
    ASSERT_TRUE(unicode.open(QIODevice::ReadOnly));
    EXPECT_EQ(ansi.readAll(), CreditsFile::toBytes(document));
    EXPECT_TRUE(UnicodeCreditsFile::hasHeader(unicode.readAll()));
}

TEST(UnicodeCreditsFile, AnAnsiFileHoldsOnlyTheDefaultSettings)
{
    CreditsDocument document;
    fillDocument(document, {{0, "Grafik"}});
    EXPECT_TRUE(CreditsFile::fitsAnsi(document));
    document.setSettings({QStringLiteral("as"), CreditsSettings::kDefaultFooter});
    EXPECT_FALSE(CreditsFile::fitsAnsi(document));
    // The default format of toBytes refuses the document rather than dropping its non-default
    // settings.
    EXPECT_THROW(CreditsFile::toBytes(document), AbspannwerkError);

    // Reading an ".rba" brings the defaults back.
    readBytes(bytesOf("5400550141020A"), document);
    EXPECT_TRUE(document.settings().isDefault());
}

TEST(UnicodeCreditsFile, NamesTheFirstCharacterAnAnsiFileCannotHold)
{
    CreditsDocument document;
    document.setTitle1(QStringLiteral("Ok"));
    fillDocument(document, {{0, "Grafik"}, {1, "Ana 🎮 Ж"}});
    // "Ok", "Grafik" and "Ana " all fit, so the first unstorable character is the emoji U+1F3AE,
    // reported as one code point and not as a surrogate, ahead of Ж.
    EXPECT_EQ(CreditsFile::firstAnsiUnstorable(document), std::optional<char32_t>(0x1F3AE));
    try {
        CreditsFile::toBytes(document);
        ADD_FAILURE() << "no error";
    } catch (const UnstorableCharacterError &error) {
        EXPECT_EQ(error.character(), char32_t(0x1F3AE));
    }
}

TEST(UnicodeCreditsFile, RefusesCharactersItCannotHold)
{
    // A control character, a lone high surrogate and a lone low surrogate: even the Unicode format
    // must refuse each of them with UnstorableCharacterError.
    for (const QString &text : {QStringLiteral("a\u0005b"), QString(QChar(0xD800)) + u'x',
                                QString(u'x') + QChar(0xDC00)}) {
        CreditsDocument document;
        fillDocument(document, {{0, "S"}});
        // The text is set after fillDocument, because fillDocument converts its input from UTF-8
        // and could not carry a lone surrogate.
        document.nodeAt(0)->setText(text);
        EXPECT_THROW(CreditsFile::toBytes(document, CreditsFile::Format::Unicode),
                     UnstorableCharacterError);
    }
}

TEST(UnicodeCreditsFile, RejectsDamagedFilesNamingThem)
{
    struct Case {
        const char *name;
        QByteArray data;
        const char *reason;
    };
    const std::vector<Case> cases = {
        {"header only", kHeader.left(12), "der Dateikopf fehlt"},
        {"newer version", kHeader.left(12) + bytesOf("02 00 01 05 06"),
         "sie stammt aus einer neueren Version von Abspannwerk"},
        {"cut before the settings", kHeader + bytesOf("00 01"),
         "die Datei endet vor den Einstellungen"},
        {"settings out of order", kHeader + bytesOf("00 01 06 05"),
         "Text 3 steht an falscher Stelle"},
        {"unterminated last text", kEmptyCredits + bytesOf("4142"),
         "der letzte Text ist nicht abgeschlossen"},
        {"entry before any section", kEmptyCredits + bytesOf("4103"),
         "Eintrag vor dem ersten Abschnitt"},
        {"discard terminator", kEmptyCredits + bytesOf("4104"), "Text 5 steht an falscher Stelle"},
        {"title after the nodes", kEmptyCredits + bytesOf("4102 4100"),
         "Text 6 steht an falscher Stelle"},
        {"broken UTF-8", kHeader + bytesOf("C300"), "Text 1 ist kein gültiges UTF-8"},
        {"lone surrogate in UTF-8", kHeader + bytesOf("EDA08000"),
         "Text 1 ist kein gültiges UTF-8"},
    };
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("kaputt.rbu"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(fileName);
        // Truncate keeps bytes from a longer earlier case from staying behind a shorter one in the
        // shared file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.data);
        file.close();
        CreditsDocument document;
        try {
            // Loaded by file name rather than through readBytes, so that the message also carries
            // the file name in native separators.
            CreditsFile::load(fileName, document);
            ADD_FAILURE() << "no error";
        } catch (const AbspannwerkError &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Datei \"%1\" kann nicht gelesen werden. Keine gültige "
                                     "Unicode-Credits-Datei: %2.")
                          .arg(QDir::toNativeSeparators(fileName), QString::fromUtf8(c.reason)));
        }
    }
}
