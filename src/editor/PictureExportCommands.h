#pragma once

#include <QStringList>

#include <memory>
#include <optional>

class CreditsSession;
enum class PictureFormat;
class PictureExportWindow;
class QWidget;
class UserDialogs;

// The picture leaves the editor: the chosen block through the picture export window, every
// block at once as numbered pictures, the RPG Maker commands that scroll them, and a preview
// that plays them as the game will. Dialogs and messages appear over window.
class PictureExportCommands {
public:
    PictureExportCommands(CreditsSession &session, UserDialogs &dialogs, QWidget *window);
    ~PictureExportCommands();

    // Copies the chosen block into the picture export window and shows it.
    void exportSelectedBlock();
    void exportAllBlocks();
    void showRpgMakerCommands();
    void playCredits();

private:
    std::optional<QString> askPictureBaseName();
    std::optional<PictureFormat> askPictureFormat();
    void showCommandList(const QStringList &pictureNames);

    CreditsSession &m_session;
    UserDialogs &m_dialogs;
    QWidget *m_window;
    // Keeps its picture and file name from one showing to the next.
    std::unique_ptr<PictureExportWindow> m_exportWindow;
};
