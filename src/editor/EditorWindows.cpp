/*
 * Builds the editor's windows and links the picture-export and font-settings windows to the single
 * help window through callbacks.
 */
#include "editor/EditorWindows.h"

#include "editor/FontSettingsWindow.h"
#include "editor/HelpWindow.h"
#include "editor/MainWindow.h"
#include "editor/PictureExportWindow.h"
#include "editor/TextEntryDialog.h"

EditorWindows::EditorWindows(UserDialogs &dialogs)
{
    m_mainWindow = std::make_unique<MainWindow>(*this, dialogs);
    // The callbacks reach m_helpWindow only when they are called, so the help window may be made
    // after them.
    m_pictureExportWindow = std::make_unique<PictureExportWindow>(dialogs, [this] { showHelp(); });
    m_fontSettingsWindow = std::make_unique<FontSettingsWindow>(dialogs, [this] { showHelp(); });
    m_helpWindow = std::make_unique<HelpWindow>();
    m_textEntryDialog = std::make_unique<TextEntryDialog>();
}

// Defined here, where all five window types are complete, as unique_ptr needs them to be for
// deletion.
EditorWindows::~EditorWindows() = default;

void EditorWindows::showHelp() const
{
    m_helpWindow->exec();
}
