#include "editor/PictureSetExport.h"

#include "export/BmpWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// Short runs finish before a progress dialog would be worth showing.
constexpr int kProgressDelayMs = 500;

} // namespace

namespace PictureSetExport {

QStringList fileNames(const QString &folder, const QStringList &pictureNames)
{
    const QDir dir(folder);
    QStringList files;
    for (const QString &name : pictureNames)
        files << QDir::toNativeSeparators(dir.filePath(name + BmpWriter::kExtension));
    return files;
}

QStringList existingFiles(const QStringList &files)
{
    QStringList existing;
    for (const QString &file : files) {
        if (QFileInfo::exists(file))
            existing << file;
    }
    return existing;
}

QString replaceQuestion(const QStringList &existing)
{
    QStringList names;
    for (const QString &file : existing)
        names << QFileInfo(file).fileName();
    const QString folder = QDir::toNativeSeparators(QFileInfo(existing.constFirst()).path());
    return QStringLiteral("Im Ordner „%1“ gibt es schon: %2.\nSollen diese Dateien ersetzt "
                          "werden?")
        .arg(folder, names.join(QStringLiteral(", ")));
}

void write(QWidget *parent, const BlockSource &blocks, const QStringList &files)
{
    // No cancel button: a set cut short would not match the command list.
    QProgressDialog progress(QStringLiteral("Pictures werden exportiert..."), QString(), 0,
                             int(files.size()), parent);
    progress.setWindowTitle(QStringLiteral("Abspannwerk"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    for (int block = 1; block <= files.size(); ++block) {
        progress.setValue(block - 1);
        BmpWriter::save(blocks(block), files[block - 1]);
    }
    progress.setValue(int(files.size()));
}

} // namespace PictureSetExport
