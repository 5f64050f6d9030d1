#include "editor/PictureSetExport.h"

#include "export/PictureSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>

namespace {

// Short runs finish before a progress dialog would be worth showing.
constexpr int kProgressDelayMs = 500;

} // namespace

namespace PictureSetExport {

QString replaceQuestion(const PictureSet &pictures, const QStringList &existing)
{
    return QCoreApplication::translate(
               "PictureSetExport",
               "Im Ordner „%1“ gibt es schon: %2.\nSollen diese Dateien ersetzt "
               "werden?")
        .arg(QDir::toNativeSeparators(pictures.folder()), existing.join(QStringLiteral(", ")));
}

void write(QWidget *parent, const PictureSet &pictures, const BlockSource &blocks)
{
    // No cancel button: a set cut short would not match the command list.
    QProgressDialog progress(
        QCoreApplication::translate("PictureSetExport", "Pictures werden exportiert..."), QString(),
        0, pictures.count(), parent);
    progress.setWindowTitle(QStringLiteral("Abspannwerk"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    progress.setValue(0);
    pictures.write(blocks, [&progress](int written) { progress.setValue(written); });
}

} // namespace PictureSetExport
