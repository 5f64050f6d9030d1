#pragma once

#include <memory>

class FontSettingsWindow;
class HelpWindow;
class MainWindow;
class PictureExportWindow;
class TextEntryDialog;
class UserDialogs;

// The five windows of a run: made in their fixed order (main window, picture export, font
// settings, help, text entry), each a single instance that lives until the end, destroyed in
// the reverse order. A window reaches the others through this set when it needs them, never
// while it is being made.
class EditorWindows {
public:
    explicit EditorWindows(UserDialogs &dialogs);
    ~EditorWindows();
    EditorWindows(const EditorWindows &) = delete;
    EditorWindows &operator=(const EditorWindows &) = delete;

    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    PictureExportWindow *pictureExportWindow() const { return m_pictureExportWindow.get(); }
    FontSettingsWindow *fontSettingsWindow() const { return m_fontSettingsWindow.get(); }
    HelpWindow *helpWindow() const { return m_helpWindow.get(); }
    TextEntryDialog *textEntryDialog() const { return m_textEntryDialog.get(); }

    // Shows the help window modally above whatever window is active.
    void showHelp() const;

private:
    // Declared in creation order, so they are destroyed in the reverse.
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<PictureExportWindow> m_pictureExportWindow;
    std::unique_ptr<FontSettingsWindow> m_fontSettingsWindow;
    std::unique_ptr<HelpWindow> m_helpWindow;
    std::unique_ptr<TextEntryDialog> m_textEntryDialog;
};
