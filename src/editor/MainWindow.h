#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class CreditsFileCommands;
class CreditsListEditing;
class CreditsSession;
class CreditsTreeModel;
class CreditsTreeView;
class FontFileCommands;
class FontSettingsWindow;
class GameInstallCommand;
class HelpWindow;
class PictureExportCommands;
class PreviewScrollArea;
class QAction;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class RecentFilesMenu;
class UserDialogs;

// The main window, a view of the credits session: the menu bar, the two titles, the list of
// sections and entries, the buttons and the preview of the credits picture, laid out as the
// original window. What the controls ask for is done by the session, through the command
// classes that hold the dialogs; the window shows what the session holds.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(CreditsSession &session, UserDialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Opens the file given at start: a font file's fonts as the font window's "Laden" takes
    // them, any other file as credits, as "Laden" does after its dialog. Errors go to the
    // error box.
    void openFile(const QString &fileName);
    // Loads the font file of the last run; errors go to the error box.
    void openLastFontFile();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One action per command, shared by the menu bar and the preview's popup menu.
    struct Actions {
        QAction *newCredits, *open, *save, *saveAs, *fontSettings, *standardFonts,
            *exportSelectedBlock, *exportAllBlocks, *installIntoGame, *quit;
        // The popup menu's own caption for the font window.
        QAction *editFonts;
        QAction *undo, *redo, *cut, *copy, *paste, *addSection, *addEntry, *editText, *remove;
        QAction *rpgMakerCommands, *playCredits, *creditsSettings;
        QAction *help, *about;
    };

    // Layout.
    void createControls();
    void createTitles();
    void createButtons();
    void createPreview();
    void createScriptErrorLine();
    void arrangeWindow();
    void arrangeTabOrder();
    QPushButton *addButton(const char *name, const QString &caption, QRect geometry,
                           const std::function<void()> &handler);
    void addBevel(const char *name, QRect geometry);

    // Menus. A further command is one more member of Actions, made in createActions() and
    // listed in its menu and, if it belongs there, in the preview's popup menu.
    void createActions();
    void createFileActions();
    void createEditActions();
    QAction *addCommand(const char *name, const QString &caption,
                        const std::function<void()> &handler,
                        const QList<QKeySequence> &shortcuts = {});
    QAction *addHistoryCommand(QAction *action, const char *name, const QString &caption,
                               const QList<QKeySequence> &shortcuts);
    void createMenuBar();
    QMenu *addMenu(const char *name, const QString &title, const QList<QAction *> &items);
    void createPreviewMenu();
    void showAbout();

    // Following the session.
    void connectSession();
    void acceptDroppedFiles();
    void showTitles();
    void showPicture();
    void updateWindowTitle();
    // The line below the preview names no node; a click on it selects the first one marked.
    void selectFirstMarkedNode();
    bool isHistoryKey(QEvent *event) const;

    // The other windows.
    void showHelp();
    void editFonts();
    void editCreditsSettings();

    // Runs a handler through the error box.
    void guarded(const std::function<void()> &handler);

    CreditsSession &m_session;
    UserDialogs &m_dialogs;
    std::unique_ptr<CreditsTreeModel> m_model;
    std::unique_ptr<CreditsListEditing> m_listEditing;
    std::unique_ptr<PictureExportCommands> m_pictureExport;
    std::unique_ptr<GameInstallCommand> m_gameInstall;
    CreditsFileCommands *m_fileCommands;
    FontFileCommands *m_fontFileCommands;
    // Windows of their own, not children of this one, as they were made beside it.
    std::unique_ptr<HelpWindow> m_helpWindow;
    std::unique_ptr<FontSettingsWindow> m_fontSettingsWindow;

    Actions m_actions{};
    QMenuBar *m_menuBar = nullptr;
    RecentFilesMenu *m_recentFilesMenu = nullptr;
    // Everything below the menu bar, laid out as the original window's client area.
    QWidget *m_clientArea = nullptr;
    QLineEdit *m_title1Edit = nullptr;
    QLineEdit *m_title2Edit = nullptr;
    CreditsTreeView *m_sectionTree = nullptr;
    QPushButton *m_addSectionButton = nullptr;
    QPushButton *m_addEntryButton = nullptr;
    QPushButton *m_editTextButton = nullptr;
    QPushButton *m_helpButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_loadButton = nullptr;
    PreviewScrollArea *m_previewScrollArea = nullptr;
    QMenu *m_previewMenu = nullptr;
    QLabel *m_scriptErrorLine = nullptr;
};
