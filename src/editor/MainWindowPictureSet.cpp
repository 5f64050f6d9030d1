// The whole set of blocks at once: exporting every block as a numbered picture, the RPG Maker
// commands that scroll the set, and a preview that plays it as the game will.

#include "editor/MainWindow.h"

#include "core/Errors.h"
#include "editor/CommandListWindow.h"
#include "editor/PictureSetExport.h"
#include "editor/ScrollPreviewWindow.h"
#include "editor/UserDialogs.h"
#include "export/Blocks.h"
#include "export/PictureSet.h"

#include <QDir>

namespace {

// Uses the singular for one picture: count 1 gives "1 Picture wurde", and 3 gives "3 Pictures
// wurden". The folder is shown with the platform's separators.
QString exportedQuestion(int count, const QString &folder)
{
    const QString written = count == 1 ? QStringLiteral("1 Picture wurde")
                                       : QStringLiteral("%1 Pictures wurden").arg(count);
    return QStringLiteral("%1 nach „%2“ exportiert.\nSollen die RPG-Maker-Befehle dafür "
                          "angezeigt werden?")
        .arg(written, QDir::toNativeSeparators(folder));
}

} // namespace

// Asks for the folder first, then the base name; a cancel or a refused name at either step ends
// the export with nothing written. A set of zero blocks also writes nothing.
void MainWindow::exportAllBlocks()
{
    const std::optional<QString> folder =
        m_dialogs.chooseFolder(this, QStringLiteral("Ordner für die Pictures wählen"));
    if (!folder)
        return;
    const std::optional<QString> base = askPictureBaseName();
    if (!base)
        return;
    const int count = renderedBlockCount();
    if (count == 0)
        return;
    const PictureSet pictures(*folder, *base, count);
    const QStringList existing = pictures.existingFileNames();
    // The user is asked about replacing only when files of the set already exist, and a No ends
    // the export.
    if (!existing.isEmpty() &&
        !m_dialogs.confirm(this, PictureSetExport::replaceQuestion(pictures, existing)))
        return;
    PictureSetExport::write(this, pictures, m_picture.picture().singlePassSource());
    if (m_dialogs.confirm(this, exportedQuestion(count, *folder)))
        showCommandList(pictures.pictureNames());
}

void MainWindow::showRpgMakerCommands()
{
    // Uses m_creditsBaseName, not a base name typed for an earlier export.
    showCommandList(blockPictureNames(m_creditsBaseName, renderedBlockCount()));
}

void MainWindow::playCredits()
{
    const int count = renderedBlockCount();
    // The playback takes its block count from the same render as the export does.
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
    // A refused name is explained to the user and then counts as a cancel.
    if (!base)
        return std::nullopt;
    if (const std::optional<QString> refusal = PictureSet::baseNameRefusal(*base)) {
        m_dialogs.showMessage(this, userMessage(*refusal));
        return std::nullopt;
    }
    return base;
}

int MainWindow::renderedBlockCount()
{
    // Rendered first, so that neither a block frame nor an old picture gets into the set.
    render();
    // The count is read from m_scrollRange after the render above.
    return blockCount(m_scrollRange);
}

void MainWindow::showCommandList(const QStringList &pictureNames)
{
    CommandListWindow window(pictureNames, this);
    window.exec();
}
