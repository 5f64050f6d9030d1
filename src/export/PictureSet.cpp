/*
 * Derives the names and paths of numbered block pictures from a folder, a base name and a format,
 * and writes the pictures. The constructor checks the base name first, so every object holds a
 * name that baseNameRefusal() accepts. The names come from blockPictureNames() and
 * blockPictureName() with the format's extension appended. write() encodes one block at a time, as
 * PNG or BMP, and saves each through PictureFile::save.
 */
#include "export/PictureSet.h"

#include "core/Errors.h"
#include "export/Blocks.h"
#include "export/BmpWriter.h"
#include "export/PictureFile.h"
#include "export/PngWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Characters Windows does not allow in a file name.
const QString kForbiddenInNames = QStringLiteral("\\/:*?\"<>|");

bool isForbidden(QChar ch)
{
    // Control characters are refused along with the listed characters.
    return kForbiddenInNames.contains(ch) || ch.category() == QChar::Other_Control;
}

} // namespace

PictureSet::PictureSet(QString folder, QString baseName, int count, PictureFormat format)
    : m_folder(std::move(folder)), m_baseName(std::move(baseName)), m_count(count), m_format(format)
{
    // Throwing here means no PictureSet can exist with a refused name.
    if (const std::optional<QString> refusal = baseNameRefusal(m_baseName))
        throw AbspannwerkError(*refusal);
}

std::optional<QString> PictureSet::baseNameRefusal(const QString &base)
{
    // Trimming first also refuses a name made only of spaces.
    if (base.trimmed().isEmpty())
        return QCoreApplication::translate("PictureSet", "Der Bildname ist leer");
    if (std::any_of(base.cbegin(), base.cend(), isForbidden))
        return QCoreApplication::translate(
                   "PictureSet", "Der Bildname „%1“ ist kein gültiger Dateiname: er darf keine "
                                 "Steuerzeichen und keines der Zeichen %2 enthalten")
            .arg(base, kForbiddenInNames);
    return std::nullopt;
}

QString pictureFormatName(PictureFormat format)
{
    // Every format other than Png is named "bmp".
    return format == PictureFormat::Png ? QStringLiteral("png") : QStringLiteral("bmp");
}

QString PictureSet::extension() const
{
    return m_format == PictureFormat::Png ? PngWriter::kExtension : BmpWriter::kExtension;
}

QStringList PictureSet::pictureNames() const
{
    return blockPictureNames(m_baseName, m_count);
}

QStringList PictureSet::fileNames() const
{
    QStringList names;
    for (const QString &picture : pictureNames())
        names << picture + extension();
    return names;
}

QString PictureSet::filePath(int block) const
{
    // The block number is not checked against count(), so any number yields a path.
    return QDir(m_folder).filePath(blockPictureName(m_baseName, block) + extension());
}

QStringList PictureSet::existingFileNames() const
{
    const QDir folder(m_folder);
    QStringList existing;
    for (const QString &name : fileNames()) {
        if (QFileInfo::exists(folder.filePath(name)))
            existing << name;
    }
    return existing;
}

void PictureSet::write(const BlockSource &blocks, const Progress &progress) const
{
    // A folder that cannot be made shows up as the creation error of the first file.
    QDir().mkpath(m_folder);
    // A count of 0 writes no file, but the folder has already been made by then.
    for (int block = 1; block <= m_count; ++block) {
        const QImage image = blocks(block);
        // PNG blocks go through blockToBytes, which builds an 8-bit palette from the block's own
        // colours. BMP blocks go through BmpWriter::toBytes.
        PictureFile::save(m_format == PictureFormat::Png ? PngWriter::blockToBytes(image)
                                                         : BmpWriter::toBytes(image),
                          filePath(block));
        // Progress is optional and is told only after a file has been saved.
        if (progress)
            progress(block);
    }
}
