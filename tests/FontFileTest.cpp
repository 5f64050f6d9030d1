/*
 * Tests reading and writing a font file made of fixed-length records, one for each member of a
 * FontSet. Records are built by hand with record(), and readBytes feeds them through a QBuffer to
 * FontFile::read, collecting the member numbers passed to its callback. The tests cover the exact
 * bytes of the default set, how many records are applied, how each field is decoded, what survives
 * a write and read round trip, a failing device, and saving and loading real files, including a
 * read-only file loaded unprivileged.
 */
#include "fonts/FontFile.h"

#include "FileTestSupport.h"
#include "core/Errors.h"
#include "fonts/FontSet.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One record: colour, the name length byte, the name field's bytes, size and the style bytes.
QByteArray record(QColor color, int nameLength, const QByteArray &nameField, int size,
                  std::array<unsigned char, 4> styles = {})
{
    // The layout is 3 colour bytes, 1 name length byte, a 30-byte name field, 1 size byte and 4
    // style bytes, which makes 39 bytes per record.
    QByteArray bytes;
    bytes.append(char(color.red())).append(char(color.green())).append(char(color.blue()));
    bytes.append(char(nameLength));
    // Passing true truncates a longer field to 30 bytes, so the record length stays fixed even for
    // the 31-byte test field.
    bytes.append(nameField.leftJustified(30, '\0', true));
    bytes.append(char(size));
    for (unsigned char style : styles)
        bytes.append(char(style));
    return bytes;
}

// The length byte is taken from the name itself, so it agrees with the field unless the name is
// longer than 30 bytes.
QByteArray record(QColor color, const QByteArray &name, int size,
                  std::array<unsigned char, 4> styles = {})
{
    return record(color, int(name.size()), name, size, styles);
}

struct ReadResult {
    FontSet fonts;
    int applied = 0;
    QList<int> calls;
};

// The fonts start as a copy of before, so a test can check which attributes a record leaves
// untouched. applied is what read returns, and calls lists the member numbers in the order the
// callback received them.
ReadResult readBytes(const QByteArray &data, const FontSet &before = FontSet())
{
    ReadResult result{before, 0, {}};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    result.applied = FontFile::read(buffer, result.fonts,
                                    [&result](int number) { result.calls.append(number); });
    return result;
}

CreditsFont font(const char *name, QColor color, int size)
{
    CreditsFont font;
    font.name = QString::fromUtf8(name);
    font.color = color;
    font.setSize(size);
    return font;
}

const QColor kRed(255, 0, 0);
const QColor kOrange(0xFF, 0x8C, 0x00);

} // namespace

TEST(FontFileTest, WritesTheDefaultSetAsTheWorkedExample)
{
    // The name length byte plus the 30-byte field make 31 bytes. Each hex tail is the size byte
    // and then the four style bytes; for example 32 00 00 01 00 is 50 points with only underline
    // set.
    const QByteArray arial = QByteArray("\x05"
                                        "Arial")
                                 .leftJustified(31, '\0');
    const QByteArray expected =
        QByteArray::fromHex("FF0000") + arial + QByteArray::fromHex("1400000000") +
        QByteArray::fromHex("0000FF") + arial + QByteArray::fromHex("3200000100") +
        QByteArray::fromHex("FF0000") + arial + QByteArray::fromHex("1200000000") +
        QByteArray::fromHex("0000FF") + arial + QByteArray::fromHex("1200000000");
    // 4 records × 39 bytes = 156.
    ASSERT_EQ(expected.size(), 156);
    EXPECT_EQ(FontFile::toBytes(FontSet()), expected);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FontFile::write(FontSet(), buffer);
    EXPECT_EQ(buffer.data(), expected);
}

TEST(FontFileTest, ReadsWholeRecordsOntoTheMembersInTurn)
{
    // The style bytes are ordered bold, italic, underline, strikeOut, as the checks on odd and
    // even members below confirm.
    const QByteArray one = record(kOrange, "Liberation Sans", 14, {1, 0, 0, 0});
    const QByteArray two = record(kRed, "Times", 40, {0, 1, 1, 1});
    struct Case {
        const char *name;
        QByteArray data;
        int applied;
    };
    // Only whole 39-byte records are applied. For example, 78 + 38 bytes gives 2 records, and 160
    // bytes gives 4 records with 4 bytes left over. A fifth record is ignored because the set
    // holds four members.
    const std::vector<Case> cases = {
        {"fewer bytes than a record", one.left(20), 0},
        {"two records", one + two, 2},
        {"rest after the last whole record ignored", one + two + one.left(38), 2},
        {"160 bytes: four records and four bytes", one + two + one + two + "abcd", 4},
        {"a fifth record ignored", one + two + one + two + record(kRed, "Fünf", 99), 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = readBytes(c.data);
        EXPECT_EQ(result.applied, c.applied);
        QList<int> expectedCalls;
        for (int number = 1; number <= c.applied; ++number)
            expectedCalls.append(number);
        EXPECT_EQ(result.calls, expectedCalls);
        for (int number = 1; number <= FontSet::kCount; ++number) {
            SCOPED_TRACE(number);
            const CreditsFont &member = result.fonts.font(number);
            if (number > c.applied) {
                EXPECT_EQ(member, FontSet::defaultFont(number));
            } else if (number % 2 == 1) {
                EXPECT_EQ(member.name, QStringLiteral("Liberation Sans"));
                EXPECT_EQ(member.color, kOrange);
                // 14 pt × 96 / 72 = 18.67 pixels, which rounds to a height of -19.
                EXPECT_EQ(member.height, -19);
                EXPECT_TRUE(member.bold);
                EXPECT_FALSE(member.italic || member.underline || member.strikeOut);
            } else {
                EXPECT_EQ(member.name, QStringLiteral("Times"));
                EXPECT_EQ(member.size(), 40);
                EXPECT_TRUE(member.italic && member.underline && member.strikeOut);
                EXPECT_FALSE(member.bold);
            }
        }
    }
}

TEST(FontFileTest, ReadsTheFieldsOfARecord)
{
    const QByteArray field31 = QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
    struct Case {
        const char *name;
        QByteArray record;
        CreditsFont expected;
    };
    CreditsFont allStyles = font("Arial", kRed, 12);
    allStyles.bold = allStyles.italic = allStyles.underline = allStyles.strikeOut = true;
    const std::vector<Case> cases = {
        {"style bytes other than 1 count as set", record(kRed, "Arial", 12, {2, 7, 255, 1}),
         allStyles},
        {"size as an unsigned byte", record(kRed, "Arial", 255), font("Arial", kRed, 255)},
        {"size 0", record(kRed, "Arial", 0), font("Arial", kRed, 0)},
        {"name length above 30 takes the whole field", record(kRed, 31, field31, 12),
         font("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", kRed, 12)},
        {"name length 255", record(kRed, 255, field31, 12),
         font("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", kRed, 12)},
        {"name length 0 keeps the member's face", record(kRed, 0, "Zapfino", 12),
         font("Vorher", kRed, 12)},
        {"name bytes in the code page", record(kRed, "Schrift\xFC\x80", 12),
         font("Schriftü€", kRed, 12)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FontSet before;
        // Pitch and charset are changed beforehand. The expected fonts carry the defaults for
        // both, so applying a record is expected to reset them, while a zero name length keeps
        // "Vorher".
        before.font(1).name = QStringLiteral("Vorher");
        before.font(1).pitch = FontPitch::Fixed;
        before.font(1).charset = 2;
        EXPECT_EQ(readBytes(c.record, before).fonts.font(1), c.expected);
    }
}

TEST(FontFileTest, MembersSurviveWriteAndRead)
{
    FontSet written;
    written.font(1) = font("Ein Name mit mehr als dreißig Zeichen", QColor(1, 2, 3), 300);
    written.font(2).pitch = FontPitch::Fixed;
    written.font(3).bold = written.font(3).strikeOut = true;
    written.font(4) = font("Liberation Serif", QColor(0x87, 0xCE, 0xFA), 7);

    const ReadResult read = readBytes(FontFile::toBytes(written));
    EXPECT_EQ(read.applied, 4);
    EXPECT_EQ(read.fonts.font(1).name, QStringLiteral("Ein Name mit mehr als dreißig "));
    // The size is stored in one byte, so 300 points comes back as 300 − 256 = 44. The name is cut
    // to its first 30 characters, and the pitch reads back as Default because it is not stored.
    EXPECT_EQ(read.fonts.font(1).size(), 44);
    EXPECT_EQ(read.fonts.font(1).color, QColor(1, 2, 3));
    EXPECT_EQ(read.fonts.font(2).pitch, FontPitch::Default);
    EXPECT_EQ(read.fonts.font(3), written.font(3));
    EXPECT_EQ(read.fonts.font(4), written.font(4));
}

TEST(FontFileTest, WriteErrorIsShortWrite)
{
    // The device accepts 100 of the 156 bytes and then fails, which the writer is expected to
    // report as DiskFull.
    FailingDevice device(100);
    try {
        FontFile::write(FontSet(), device);
        ADD_FAILURE() << "no write error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.kind(), FileErrorKind::DiskFull);
    }
}

TEST(FontFileTest, SavesAndLoadsFiles)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("schriften.rbs"));
    FontSet written;
    written.font(3) = font("Liberation Sans", kOrange, 14);
    FontFile::save(written, fileName);
    EXPECT_EQ(QFileInfo(fileName).size(), 156);

    FontSet read;
    QList<int> calls;
    // The load returns 4 and reports members 1 to 4 in order. The read set equals the written one
    // because a member left at its default round-trips unchanged.
    EXPECT_EQ(FontFile::load(fileName, read, [&calls](int number) { calls.append(number); }), 4);
    EXPECT_EQ(read, written);
    EXPECT_EQ(calls, (QList<int>{1, 2, 3, 4}));
}

TEST(FontFileTest, ReadOnlyFileLoads)
{
    QTemporaryDir dir;
    // The folder is opened to other users so that the unprivileged identity can reach the file,
    // and only the file's own read-only permissions are tested.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    const QString fileName = dir.filePath(QStringLiteral("schriften.rbs"));
    FontFile::save(FontSet(), fileName);
    QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::ReadOther);

    // Loading is expected to succeed here, so it must open the file for reading only.
    const UnprivilegedScope unprivileged;
    FontSet read;
    EXPECT_EQ(FontFile::load(fileName, read), 4);
}
