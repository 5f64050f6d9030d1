/*
 * Runs the commands that turn the session's credits picture into files: one block through the
 * export window, every block as a numbered picture set in a chosen folder and format, the RPG
 * Maker command list for such a set, and a scrolling playback. The class keeps references to the
 * session, the dialogs and the parent window, and it owns the export window. Exporting the whole
 * set asks its questions in a fixed order: script errors, folder, base name, format. A cancel or a
 * refusal at any of these steps stops the export before anything is written, and existing files
 * are replaced only after the user confirms. The folder and the format chosen are stored in the
 * settings and offered again next time.
 */
#include "editor/PictureExportCommands.h"

#include "core/Errors.h"
#include "editor/CommandListWindow.h"
#include "editor/DialogFolders.h"
#include "editor/PictureExportWindow.h"
#include "editor/PictureFormatNames.h"
#include "editor/PictureSetExport.h"
#include "editor/ScriptErrorCount.h"
#include "editor/ScrollPreviewWindow.h"
#include "editor/UserDialogs.h"
#include "export/Blocks.h"
#include "export/PictureSet.h"
#include "session/CreditsSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <algorithm>

namespace {

// Translated under the context PictureExportCommands, with the count and the folder filled in
// after translation.
QString exportedQuestion(int count, const QString &folder)
{
    const QString written =
        count == 1
            ? QCoreApplication::translate("PictureExportCommands", "1 Picture wurde")
            : QCoreApplication::translate("PictureExportCommands", "%1 Pictures wurden").arg(count);
    return QCoreApplication::translate(
               "PictureExportCommands",
               "%1 nach „%2“ exportiert.\nSollen die RPG-Maker-Befehle dafür "
               "angezeigt werden?")
        .arg(written, QDir::toNativeSeparators(folder));
}

// The format chosen last is offered again.
const QString kPictureFormatKey = QStringLiteral("export/bildformat");

} // namespace

// The export window is made once here, and every exportSelectedBlock reuses it.
PictureExportCommands::PictureExportCommands(CreditsSession &session, UserDialogs &dialogs,
                                             QWidget *window)
    : m_session(session), m_dialogs(dialogs), m_window(window),
      m_exportWindow(std::make_unique<PictureExportWindow>(dialogs))
{
}

// Defined here, where PictureExportWindow is a complete type, because the unique_ptr needs the
// complete type to delete the window.
PictureExportCommands::~PictureExportCommands() = default;

void PictureExportCommands::exportSelectedBlock()
{
    // The block as exported never has the frame, and the preview shows none once the export
    // began. Before the first press the picture's start is meant.
    m_session.clearBlockFrame();
    // A selection below 1 becomes block 1; for example, 0 gives 1.
    const int block = std::max(m_session.selectedBlock(), 1);
    m_exportWindow->setPicture(m_session.picture().block(block), block);
    m_exportWindow->exec();
}

void PictureExportCommands::exportAllBlocks()
{
    // The script error check comes first, so a refusal there stops before the folder dialog.
    if (!ScriptErrorCount::mayWritePictures(m_session, m_dialogs, m_window))
        return;
    const std::optional<QString> folder = m_dialogs.chooseFolder(
        m_window,
        QCoreApplication::translate("PictureExportCommands", "Ordner für die Pictures wählen"),
        DialogFolders::startFolder(m_session.fileName()));
    if (!folder)
        return;
    // The folder is stored right away, so it is kept even if a later question is cancelled.
    DialogFolders::rememberFolder(*folder);
    const std::optional<QString> base = askPictureBaseName();
    if (!base)
        return;
    const std::optional<PictureFormat> format = askPictureFormat();
    if (!format)
        return;
    // With no blocks nothing is written, but only after all the questions have been answered.
    const int count = m_session.blockCount();
    if (count == 0)
        return;
    const PictureSet pictures(*folder, *base, count, *format);
    const QStringList existing = pictures.existingFileNames();
    // The replace question defaults to No, and the later question about the commands defaults to
    // Yes.
    if (!existing.isEmpty() &&
        !m_dialogs.confirm(m_window, PictureSetExport::replaceQuestion(pictures, existing),
                           UserDialogs::Answer::No))
        return;
    PictureSetExport::write(m_window, pictures,
                            m_session.picture().creditsPicture().singlePassSource());
    // Wanted more often than not: the pictures are of no use without the commands.
    if (m_dialogs.confirm(m_window, exportedQuestion(count, *folder), UserDialogs::Answer::Yes))
        showCommandList(pictures.pictureNames());
}

void PictureExportCommands::showRpgMakerCommands()
{
    showCommandList(blockPictureNames(m_session.pictureBaseName(), m_session.blockCount()));
}

void PictureExportCommands::playCredits()
{
    const int count = m_session.blockCount();
    ScrollPreviewWindow window(m_session.picture().creditsPicture().blockSource(), count,
                               ScrollOptions(), QImage(), m_window);
    window.exec();
}

std::optional<QString> PictureExportCommands::askPictureBaseName()
{
    const std::optional<QString> base =
        m_dialogs.askText(m_window,
                          QCoreApplication::translate(
                              "PictureExportCommands",
                              "Name der Pictures, ohne Nummer und Endung\n(aus „credits“ werden "
                              "credits01, credits02, ...):"),
                          m_session.pictureBaseName());
    if (!base)
        return std::nullopt;
    if (const std::optional<QString> refusal = PictureSet::baseNameRefusal(*base)) {
        m_dialogs.showMessage(m_window, userMessage(*refusal));
        return std::nullopt;
    }
    return base;
}

std::optional<PictureFormat> PictureExportCommands::askPictureFormat()
{
    QSettings settings;
    // Only a stored value equal to the PNG name offers PNG; a missing or different value offers
    // BMP.
    const PictureFormat offered =
        settings.value(kPictureFormatKey).toString() == pictureFormatName(PictureFormat::Png)
            ? PictureFormat::Png
            : PictureFormat::Bmp;
    const std::optional<int> chosen = m_dialogs.chooseItem(
        m_window, QCoreApplication::translate("PictureExportCommands", "Format der Pictures:"),
        PictureFormatNames::names(), PictureFormatNames::index(offered));
    if (!chosen)
        return std::nullopt;
    const PictureFormat format = PictureFormatNames::format(*chosen);
    // The chosen format is stored under its name, which the comparison above reads back.
    settings.setValue(kPictureFormatKey, pictureFormatName(format));
    return format;
}

void PictureExportCommands::showCommandList(const QStringList &pictureNames)
{
    CommandListWindow window(pictureNames, m_window);
    window.exec();
}
