/*
 * Tests CreditsFile, which turns a CreditsDocument into a byte stream and back, either through a
 * QIODevice or through a named file. Each text in the stream is followed by a mark byte that
 * decides its role: first or second title, section, entry under the last section, or discarded.
 * One further byte ends reading early. readBytes feeds bytes through a QBuffer and returns
 * describe's summary: the two titles, then one level:text line per node, where a trailing + marks
 * an expanded section. The tests cover an exact example, reading edge cases, round trips,
 * characters that cannot be stored, and save and load behaviour.
 */
#include "document/CreditsFile.h"

#include "FileTestSupport.h"
#include "RenderTestSupport.h"
#include "core/Errors.h"
#include "document/CreditsDocument.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads into the caller's document, so any earlier contents are subject to what read replaces.
// Exceptions thrown by read propagate before describe runs.
QStringList readBytes(const QByteArray &data, CreditsDocument &document)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    CreditsFile::read(buffer, document);
    return describe(document);
}

// Builds two sections, one holding two entries and one holding one, under fixed titles.
// kWorkedExample is the expected byte form of this document.
void fillWorkedExample(CreditsDocument &document)
{
    document.setTitle1(QStringLiteral("Mein Spiel"));
    document.setTitle2(QStringLiteral("Credits"));
    fillDocument(document, {{0, "Grafik"}, {1, "Jürgen"}, {1, "Anna"}, {0, "Musik"}, {1, "Ben"}});
}

// The expected bytes of fillWorkedExample's document. Both the write and the read tests compare
// against this exact sequence.
const QByteArray kWorkedExample = QByteArray::fromHex("4D65696E20537069656C00"
                                                      "4372656469747301"
                                                      "47726166696B02"
                                                      "4AFC7267656E03"
                                                      "416E6E6103"
                                                      "4D7573696B02"
                                                      "42656E03");

} // namespace

TEST(CreditsFileTest, WritesTheWorkedExampleByteForByte)
{
    CreditsDocument document;
    fillWorkedExample(document);
    EXPECT_EQ(CreditsFile::toBytes(document), kWorkedExample);
    EXPECT_EQ(kWorkedExample.size(), 48);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Writing to a device must give the same bytes as toBytes, so both paths are checked.
    CreditsFile::write(document, buffer);
    EXPECT_EQ(buffer.data(), kWorkedExample);
}

TEST(CreditsFileTest, ReadsTheWorkedExampleBack)
{
    CreditsDocument written;
    fillWorkedExample(written);
    CreditsDocument read;
    // Read-back sections that received entries carry + because reading leaves them expanded.
    EXPECT_EQ(readBytes(kWorkedExample, read), lines({"Mein Spiel", "Credits", "0:Grafik+",
                                                      "1:Jürgen", "1:Anna", "0:Musik+", "1:Ben"}));
}

TEST(CreditsFileTest, ReadingEdgeCases)
{
    struct Case {
        const char *name;
        QByteArray data;
        // Every case starts from a document holding one section "vorher" that no expected list
        // contains. This shows that reading empties the old list even when the data yields no
        // nodes.
        std::vector<const char *> expected; // the titles start as "alt1" and "alt2"
        bool indexError = false;
    };
    // Per these cases, a text ending in \0 sets the first title and \x01 sets the second. \x02
    // opens a section, \x03 adds an entry to the last section, and \x04 drops its text. \x1A stops
    // reading. Trailing bytes without a mark are dropped, and a later title run overwrites an
    // earlier one.
    const std::vector<Case> cases = {
        {"empty file", {}, {"alt1", "alt2"}},
        {"end mark first",
         bytes("\x1A"
               "A\x02"),
         {"alt1", "alt2"}},
        {"titles only", bytes("T\0U\x01"), {"T", "U"}},
        {"empty titles", bytes("\0\x01"), {"", ""}},
        {"no second title run", bytes("T\0A\x02"), {"T", "alt2", "0:A"}},
        {"no title runs", bytes("A\x02"), {"alt1", "alt2", "0:A"}},
        {"last of repeated titles wins", bytes("a\0b\0"), {"b", "alt2"}},
        {"entries join the last section read",
         bytes("A\x02"
               "a1\x03"
               "B\x02"
               "C\x02"
               "c1\x03"
               "c2\x03"),
         {"alt1", "alt2", "0:A+", "1:a1", "0:B", "0:C+", "1:c1", "1:c2"}},
        {"title run between entries",
         bytes("A\x02"
               "a1\x03"
               "T\0"
               "a2\x03"),
         {"T", "alt2", "0:A+", "1:a1", "1:a2"}},
        {"discarded run", bytes("Grafik\x04"), {"alt1", "alt2"}},
        {"discarded run between section and entry",
         bytes("A\x02"
               "x\x04"
               "a\x03"),
         {"alt1", "alt2", "0:A+", "1:a"}},
        {"cut-off last run dropped whole",
         bytes("A\x02"
               "Ende"),
         {"alt1", "alt2", "0:A"}},
        {"end mark stops reading",
         bytes("Ab\x1A"
               "cd\x02"),
         {"alt1", "alt2"}},
        {"end mark inside a later text",
         bytes("A\x02"
               "B\x1A"
               "C\x02"),
         {"alt1", "alt2", "0:A"}},
        {"terminator byte splits a text",
         bytes("Tit\x01"
               "el\x02"),
         {"alt1", "Tit", "0:el"}},
        {"CR and LF are text", bytes("a\r\nb\x02"), {"alt1", "alt2", "0:a\r\nb"}},
        {"code page bytes", bytes("\x80\x81\xFC\xFF\x02"), {"alt1", "alt2", "0:€\u0081üÿ"}},
        {"entry before any section",
         bytes("T\0"
               "x\x03"
               "A\x02"),
         {"T", "alt2"},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CreditsDocument document;
        fillDocument(document, {{0, "vorher"}});
        document.setTitle1(QStringLiteral("alt1"));
        document.setTitle2(QStringLiteral("alt2"));
        // An entry before any section throws InvalidIndexError. The document is then checked as
        // read so far: the title "T" read earlier is kept and the old list is already gone.
        if (c.indexError) {
            try {
                readBytes(c.data, document);
                ADD_FAILURE() << "no index error";
            } catch (const InvalidIndexError &error) {
                EXPECT_EQ(error.message(), QStringLiteral("Ungültiger Index"));
            }
            EXPECT_EQ(describe(document), lines(c.expected));
        } else {
            EXPECT_EQ(readBytes(c.data, document), lines(c.expected));
        }
    }
}

TEST(CreditsFileTest, EveryTextByteSurvivesReadAndWrite)
{
    // The text starts with an empty first and second title. The loop then skips bytes 0 to 4 and
    // 26, which act as marks, so every other byte value appears once in a section text. Writing
    // back identical bytes shows that each of them maps to one character and back.
    QByteArray data("\0\x01", 2);
    for (int byte = 5; byte < 256; ++byte) {
        if (byte != 26)
            data.append(char(byte));
    }
    data.append('\x02');
    data.append("Eintrag\x03");
    CreditsDocument document;
    readBytes(data, document);
    EXPECT_EQ(CreditsFile::toBytes(document), data);
}

TEST(CreditsFileTest, DocumentSurvivesWriteAndRead)
{
    CreditsDocument written;
    written.setTitle1(QStringLiteral("Größte Saga € – „Teil 2“"));
    written.setTitle2(QString());
    fillDocument(written, {{0, "\\x Grafik"},
                           {1, "Jürgen als Zeilen\r\numbruch"},
                           {0, "Leer"},
                           {0, "\\k Dank"},
                           {1, ""},
                           {1, "Œuvre ™"}});
    CreditsDocument read;
    readBytes(CreditsFile::toBytes(written), read);
    QStringList expected = describe(written);
    // Sections that received entries come back expanded.
    expected[2] += QLatin1Char('+');
    expected[5] += QLatin1Char('+');
    EXPECT_EQ(describe(read), expected);
}

TEST(CreditsFileTest, RefusesToSaveCharactersTheFileCannotGiveBack)
{
    struct Case {
        QString text;
        char32_t character;
        const char *code;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Null\u0000Byte"), 0x0, "U+0000"},
        {QStringLiteral("Geteilt\u0003"), 0x3, "U+0003"},
        {QStringLiteral("Ende\u001Ahier"), 0x1A, "U+001A"},
        {QStringLiteral("Schnee ☃"), 0x2603, "U+2603"},
        {QStringLiteral("Lachen 😀"), 0x1F600, "U+1F600"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Mark bytes and characters with no byte form fail canStore, whether they sit in a title
        // or an entry.
        EXPECT_FALSE(CreditsFile::canStore(c.text));
        for (bool inTitle : {true, false}) {
            CreditsDocument document;
            if (inTitle)
                document.setTitle2(c.text);
            else
                document.addChild(document.addSection(QStringLiteral("A")), c.text);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            try {
                CreditsFile::write(document, buffer);
                ADD_FAILURE() << "saved without complaint";
            } catch (const UnstorableCharacterError &error) {
                // The error carries the offending code point and a message naming both its U+ form
                // and the whole text.
                EXPECT_EQ(error.character(), c.character);
                EXPECT_TRUE(error.message().contains(QLatin1String(c.code)));
                EXPECT_TRUE(error.message().contains(c.text));
            }
            // The buffer stays empty, so a rejected document leaves nothing partly written.
            EXPECT_TRUE(buffer.data().isEmpty());
        }
    }
}

TEST(CreditsFileTest, StorableTexts)
{
    for (const QString &text :
         {QString(), QStringLiteral("a\r\nb\t"), QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ"),
          QStringLiteral("\u0081\u008D\u008F\u0090\u009D"), QStringLiteral("ÿ\u0005")}) {
        EXPECT_TRUE(CreditsFile::canStore(text)) << text.toStdString();
        EXPECT_EQ(CreditsFile::firstUnstorable(text), -1);
    }
    // firstUnstorable returns a UTF-16 index, and -1 when every character can be stored. In "ab☃c"
    // the snowman sits at index 2.
    EXPECT_EQ(CreditsFile::firstUnstorable(QStringLiteral("ab☃c")), 2);
}

TEST(CreditsFileTest, WriteErrorIsShortWrite)
{
    CreditsDocument document;
    fillWorkedExample(document);
    FailingDevice device(20);
    try {
        CreditsFile::write(document, device);
        ADD_FAILURE() << "no write error";
    } catch (const FileError &error) {
        // A device that stops accepting bytes partway through makes write fail with
        // FileErrorKind::DiskFull.
        EXPECT_EQ(error.kind(), FileErrorKind::DiskFull);
    }
}

TEST(CreditsFileTest, SavesAndLoadsFiles)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("abspann.rba"));
    CreditsDocument written;
    fillWorkedExample(written);
    CreditsFile::save(written, fileName);

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kWorkedExample);

    CreditsDocument read;
    // Five nodes come back: two sections and three entries.
    CreditsFile::load(fileName, read);
    EXPECT_EQ(describe(read).mid(0, 3), lines({"Mein Spiel", "Credits", "0:Grafik+"}));
    EXPECT_EQ(read.count(), 5);
}

TEST(CreditsFileTest, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("abspann.rba"));
    CreditsDocument document;
    fillWorkedExample(document);
    CreditsFile::save(document, fileName);

    document.setTitle1(QStringLiteral("Schnee ☃"));
    // save rejects the snowman in the title, and the file still holds the bytes of the earlier
    // save.
    EXPECT_THROW(CreditsFile::save(document, fileName), UnstorableCharacterError);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kWorkedExample);
}

TEST(CreditsFileTest, LoadingAMissingFileEmptiesTheListAndKeepsTheTitles)
{
    QTemporaryDir dir;
    CreditsDocument document;
    fillWorkedExample(document);
    const QString fileName = dir.filePath(QStringLiteral("fehlt.rba"));
    try {
        CreditsFile::load(fileName, document);
        ADD_FAILURE() << "no error";
    } catch (const FileReadError &error) {
        EXPECT_EQ(userMessage(error),
                  QStringLiteral("Datei \"%1\" kann nicht gelesen werden. Datei nicht gefunden.")
                      .arg(fileName));
    }
    // After the failed load the list is empty while both titles keep their values.
    EXPECT_EQ(describe(document), lines({"Mein Spiel", "Credits"}));
}
