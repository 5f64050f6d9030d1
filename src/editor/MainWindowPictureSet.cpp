// The whole set of blocks at once: exporting every block as a numbered picture, the RPG Maker
// commands that scroll the set, and a preview that plays it as the game will.

#include "editor/MainWindow.h"

#include "editor/CommandListWindow.h"
#include "editor/PictureSetExport.h"
#include "editor/ScrollPreviewWindow.h"
#include "editor/UserDialogs.h"
#include "export/Blocks.h"

#include <QDir>

namespace {

QString exportedQuestion(int count, const QString &folder)
{
    const QString written = count == 1 ? QStringLiteral("1 Picture wurde")
                                       : QStringLiteral("%1 Pictures wurden").arg(count);
    return QStringLiteral("%1 nach „%2“ exportiert.\nSollen die RPG-Maker-Befehle dafür "
                          "angezeigt werden?")
        .arg(written, QDir::toNativeSeparators(folder));
}

} // namespace

void MainWindow::exportAllBlocks()
{
    const std::optional<QString> folder =
        m_dialogs.chooseFolder(this, QStringLiteral("Ordner für die Pictures wählen"));
    if (!folder)
        return;
    const std::optional<QString> base = askPictureBaseName();
    if (!base)
        return;
    const QStringList names = blockPictureNames(*base, renderedBlockCount());
    if (names.isEmpty())
        return;
    const QStringList files = PictureSetExport::fileNames(*folder, names);
    const QStringList existing = PictureSetExport::existingFiles(files);
    if (!existing.isEmpty() &&
        !m_dialogs.confirm(this, PictureSetExport::replaceQuestion(existing)))
        return;
    PictureSetExport::write(this, m_picture.picture().singlePassSource(), files);
    if (m_dialogs.confirm(this, exportedQuestion(int(files.size()), *folder)))
        showCommandList(names);
}

void MainWindow::showRpgMakerCommands()
{
    showCommandList(blockPictureNames(m_creditsBaseName, renderedBlockCount()));
}

void MainWindow::playCredits()
{
    const int count = renderedBlockCount();
    ScrollPreviewWindow window(m_picture.picture().blockSource(), count, this);
    window.exec();
}

std::optional<QString> MainWindow::askPictureBaseName()
{
    const std::optional<QString> base = m_dialogs.askText(
        this,
        QStringLiteral("Name der Pictures, ohne Nummer und Endung\n(aus „credits“ werden "
                       "credits01.bmp, credits02.bmp, ...):"),
        m_creditsBaseName);
    if (!base)
        return std::nullopt;
    // A folder in the name would put the pictures somewhere the user did not choose.
    if (base->trimmed().isEmpty() || base->contains(QLatin1Char('/')) ||
        base->contains(QLatin1Char('\\'))) {
        m_dialogs.showMessage(this, QStringLiteral("Der Name darf nicht leer sein und keinen "
                                                   "Ordner enthalten!"));
        return std::nullopt;
    }
    return base;
}

int MainWindow::renderedBlockCount()
{
    // Rendered first, so that neither a block frame nor an old picture gets into the set.
    render();
    return blockCount(m_scrollRange);
}

void MainWindow::showCommandList(const QStringList &pictureNames)
{
    CommandListWindow window(pictureNames, this);
    window.exec();
}
