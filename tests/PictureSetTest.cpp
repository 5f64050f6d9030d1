/*
 * Checks PictureSet, which turns a folder, a base name and a block count into picture file names,
 * finds the ones already on disk, and writes each block as a BMP or an indexed PNG while reporting
 * progress. Base names are refused with the same message by the static check and by the
 * constructor. numberedBlock gives every block a colour set of its own, so a file can be matched
 * to its block and its palette counted. Writing stops at the first file that cannot be created,
 * and files written before it stay.
 */
#include "export/PictureSet.h"

#include "core/Errors.h"
#include "export/Blocks.h"
#include "export/BmpWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kInvalidName =
    QStringLiteral("Der Bildname „%1“ ist kein gültiger Dateiname: er darf keine Steuerzeichen "
                   "und keines der Zeichen \\/:*?\"<>| enthalten");

// Block n: black, a row of n colours that no other block has, and a red line at the bottom.
QImage numberedBlock(int n)
{
    // Block n holds black, the red line and n colours of its own, n + 2 colours in all.
    QImage block(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
    block.fill(Qt::black);
    for (int x = 0; x < n; ++x)
        block.setPixel(x, 10 * n, qRgb(n, x + 1, 200));
    for (int x = 0; x < kBlockWidth; ++x)
        block.setPixel(x, kBlockHeight - 1, qRgb(255, 0, 0));
    return block;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The constructor throws for a refused name, so comparing with baseNameRefusal shows that both
// apply the same rule.
QString refusalOf(const QString &base)
{
    try {
        PictureSet(QStringLiteral("/tmp"), base, 1);
    } catch (const AbspannwerkError &error) {
        return error.message();
    }
    return QString();
}

} // namespace

TEST(PictureSetTest, OneRuleForBaseNames)
{
    const QString empty = QStringLiteral("Der Bildname ist leer");
    struct Case {
        QString base;
        QString refusal; // empty for a valid name
    };
    // A leading space is allowed, blank names count as empty, and path separators, colons,
    // wildcards, quotes, angle brackets, pipes and control characters, including tab, newline and
    // DEL, are refused.
    const std::vector<Case> cases = {
        {QStringLiteral("credits"), {}},
        {QStringLiteral("mein Spiel"), {}},
        {QStringLiteral("sterne.v2"), {}},
        {QStringLiteral("Ende-1_ä"), {}},
        {QStringLiteral(" ende"), {}},
        {QString(), empty},
        {QStringLiteral(" "), empty},
        {QStringLiteral(" \t "), empty},
        {QStringLiteral("sub/ende"), kInvalidName.arg(QStringLiteral("sub/ende"))},
        {QStringLiteral("sub\\ende"), kInvalidName.arg(QStringLiteral("sub\\ende"))},
        {QStringLiteral("../ende"), kInvalidName.arg(QStringLiteral("../ende"))},
        {QStringLiteral("c:ende"), kInvalidName.arg(QStringLiteral("c:ende"))},
        {QStringLiteral("ende*"), kInvalidName.arg(QStringLiteral("ende*"))},
        {QStringLiteral("ende?"), kInvalidName.arg(QStringLiteral("ende?"))},
        {QStringLiteral("\"ende\""), kInvalidName.arg(QStringLiteral("\"ende\""))},
        {QStringLiteral("<ende>"), kInvalidName.arg(QStringLiteral("<ende>"))},
        {QStringLiteral("a|b"), kInvalidName.arg(QStringLiteral("a|b"))},
        {QStringLiteral("a\tb"), kInvalidName.arg(QStringLiteral("a\tb"))},
        {QStringLiteral("ende\n"), kInvalidName.arg(QStringLiteral("ende\n"))},
        {QStringLiteral("a\u007fb"), kInvalidName.arg(QStringLiteral("a\u007fb"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.base.toStdString());
        EXPECT_EQ(PictureSet::baseNameRefusal(c.base).value_or(QString()), c.refusal);
        EXPECT_EQ(refusalOf(c.base), c.refusal);
    }
}

TEST(PictureSetTest, NamesTheFilesAfterTheBlocks)
{
    const QString folder = QStringLiteral("/spiel/Picture");
    const PictureSet bitmaps(folder, QStringLiteral("ende"), 11);
    EXPECT_EQ(bitmaps.format(), PictureFormat::Bmp);
    // Numbers have two digits up to 99: eleven blocks run from ende01 to ende11.
    EXPECT_EQ(bitmaps.pictureNames(), blockPictureNames(QStringLiteral("ende"), 11));
    EXPECT_EQ(bitmaps.fileNames().first(), QStringLiteral("ende01.bmp"));
    EXPECT_EQ(bitmaps.fileNames().last(), QStringLiteral("ende11.bmp"));
    EXPECT_EQ(bitmaps.filePath(3), QStringLiteral("/spiel/Picture/ende03.bmp"));

    const PictureSet pngs(folder, QStringLiteral("ende"), 2, PictureFormat::Png);
    EXPECT_EQ(pngs.fileNames(),
              (QStringList{QStringLiteral("ende01.png"), QStringLiteral("ende02.png")}));
    EXPECT_EQ(pngs.filePath(2), QStringLiteral("/spiel/Picture/ende02.png"));

    EXPECT_EQ(PictureSet(folder, QStringLiteral("ende"), 0).fileNames(), QStringList());
    // From 100 on the number widens to three digits, giving x100.
    EXPECT_EQ(PictureSet(folder, QStringLiteral("x"), 100).fileNames().last(),
              QStringLiteral("x100.bmp"));
}

TEST(PictureSetTest, FindsTheFilesThatExistAlready)
{
    QTemporaryDir dir;
    for (const char *name : {"ende02.bmp", "ende04.png", "ende05.bmp", "andere01.bmp"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder of a picture's name is in the way all the same.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ende03.bmp")));

    // Only names of this set count: ende05 is beyond the count of 4, ende04.png has the wrong
    // format, andere01 another base, while the folder ende03.bmp blocks its name like a file.
    EXPECT_EQ(PictureSet(dir.path(), QStringLiteral("ende"), 4).existingFileNames(),
              (QStringList{QStringLiteral("ende02.bmp"), QStringLiteral("ende03.bmp")}));
    EXPECT_EQ(
        PictureSet(dir.path(), QStringLiteral("ende"), 4, PictureFormat::Png).existingFileNames(),
        QStringList{QStringLiteral("ende04.png")});
    // A folder that does not exist yet yields an empty list instead of an error.
    EXPECT_EQ(PictureSet(dir.filePath(QStringLiteral("fehlt")), QStringLiteral("ende"), 4)
                  .existingFileNames(),
              QStringList());
}

TEST(PictureSetTest, WritesEveryBlockAsABitmap)
{
    QTemporaryDir dir;
    // The folder is made on the way.
    const PictureSet pictures(dir.filePath(QStringLiteral("neu/Picture")), QStringLiteral("ende"),
                              3);
    std::vector<int> progress;

    // The callback gets the number of files written so far after each file.
    pictures.write(numberedBlock, [&progress](int written) { progress.push_back(written); });

    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    // filesIn lists files only, so this shows both intermediate folders were created and nothing
    // else was written.
    EXPECT_EQ(filesIn(pictures.folder()), pictures.fileNames());
    for (int block = 1; block <= 3; ++block) {
        SCOPED_TRACE(block);
        QFile file(pictures.filePath(block));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), BmpWriter::toBytes(numberedBlock(block)));
    }
}

TEST(PictureSetTest, WritesEveryBlockAsAnIndexedPng)
{
    QTemporaryDir dir;
    const PictureSet pictures(dir.path(), QStringLiteral("ende"), 3, PictureFormat::Png);

    pictures.write(numberedBlock);

    EXPECT_EQ(filesIn(dir.path()), pictures.fileNames());
    for (int block = 1; block <= 3; ++block) {
        SCOPED_TRACE(block);
        QImageReader reader(pictures.filePath(block));
        EXPECT_EQ(reader.format(), QByteArray("png"));
        const QImage png = reader.read();
        ASSERT_EQ(png.format(), QImage::Format_Indexed8);
        const QImage expected = numberedBlock(block);
        // Converting back to RGB32 must give the block unchanged, so the palette loses no colour.
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), expected);
        // Black first, then exactly the block's colours: the red line and its own row.
        ASSERT_EQ(png.colorTable().size(), block + 2);
        EXPECT_EQ(png.colorTable().first(), qRgb(0, 0, 0));
        // The set size equals the table size, so no colour appears twice in the palette.
        EXPECT_EQ(QSet<QRgb>(png.colorTable().cbegin(), png.colorTable().cend()).size(), block + 2);
    }
}

TEST(PictureSetTest, FirstFileThatCannotBeWrittenEndsTheRun)
{
    QTemporaryDir dir;
    const PictureSet pictures(dir.path(), QStringLiteral("ende"), 5);
    // A folder of the name of the third picture: its file cannot be created.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ende03.bmp")));
    std::vector<int> progress;
    std::vector<int> drawn;

    try {
        pictures.write(
            [&drawn](int block) {
                drawn.push_back(block);
                return numberedBlock(block);
            },
            [&progress](int written) { progress.push_back(written); });
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError &error) {
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("Datei \"%1\" kann nicht erstellt werden.")
                .arg(QFileInfo(pictures.filePath(3)).absoluteFilePath())))
            << error.what();
    }

    // Block 3 is drawn before its file fails, but progress is reported only for the two files that
    // were written.
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(progress, (std::vector<int>{1, 2}));
    // The files written before the failure remain; the ende03.bmp folder is not listed because
    // filesIn lists files only.
    EXPECT_EQ(filesIn(dir.path()),
              (QStringList{QStringLiteral("ende01.bmp"), QStringLiteral("ende02.bmp")}));
}

TEST(PictureSetTest, FolderThatCannotBeMadeIsTheErrorOfTheFirstFile)
{
    QTemporaryDir dir;
    // A file where the folder should go.
    const QString folder = dir.filePath(QStringLiteral("Picture"));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const PictureSet pictures(folder, QStringLiteral("ende"), 2);

    try {
        pictures.write(numberedBlock);
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError &error) {
        // A folder that cannot be made is reported as the failure to create the first file.
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("Datei \"%1\" kann nicht erstellt werden.").arg(pictures.filePath(1))))
            << error.what();
    }
    // Only the blocking file remains, so nothing was written before the error.
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Picture")});
}
