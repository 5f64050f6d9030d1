#pragma once

#include "document/CreditsDocument.h"
#include "editor/CreditsCommands.h"
#include "editor/CreditsTreeHandlers.h"
#include "editor/CreditsTreeModel.h"
#include "render/PicturePreview.h"

#include <QStringList>
#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <optional>

class CreditsTreeView;
class EditorWindows;
class KeyDownFilter;
class PreviewPicture;
class QAction;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QScrollBar;
class UserDialogs;

// The main window: the menu bar, the two titles, the list of sections and entries, the buttons
// and the preview of the credits picture. Every change of the content is followed at once by
// one complete render pass, so the preview always shows the current credits, and goes through
// the history, so that it can be undone.
class MainWindow : public QWidget, private CreditsTreeHandlers {
    Q_OBJECT

public:
    MainWindow(EditorWindows &windows, UserDialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    CreditsDocument &document() { return m_document; }
    // The preview picture as last drawn, with the block frame if one is drawn.
    PicturePreview &picture() { return m_picture; }
    // Rows of the picture the preview scrolls over: the used height of the last render pass.
    int scrollRange() const { return m_scrollRange; }

    // Set once the window closes; rendering then draws nothing.
    bool isClosing() const { return m_closing; }
    // Whether the Delete key may delete the selected node: not while a text is edited in
    // place, and not before the first edit or load.
    bool deleteKeyEnabled() const { return m_deleteKeyEnabled; }
    void setDeleteKeyEnabled(bool enabled) { m_deleteKeyEnabled = enabled; }
    // The chosen block of the picture, from 1; 0 until the first press in the preview.
    int selectedBlock() const { return m_selectedBlock; }

    // One complete render pass into the preview.
    void render();
    // Loads a credits file as "Laden" does after its dialog; errors go to the error box.
    void openCreditsFile(const QString &fileName);
    // The file that "Speichern" writes; empty before the first save or load.
    const QString &currentFile() const { return m_currentFile; }
    // Whether the credits differ from those last saved or loaded.
    bool isModified() const { return !m_history.isClean(); }

signals:
    // A render pass has drawn the preview.
    void previewRendered();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One action per command, shared by the menu bar and the preview's popup menu.
    struct Actions {
        QAction *newCredits, *open, *save, *saveAs, *fontSettings, *exportSelectedBlock,
            *exportAllBlocks, *installIntoGame, *quit;
        // The popup menu's own captions for two of the commands above.
        QAction *editFonts, *exportBlock;
        QAction *undo, *redo, *cut, *copy, *paste, *addSection, *addEntry, *editText, *remove;
        QAction *rpgMakerCommands, *playCredits;
        QAction *help, *about;
    };

    // Layout and wiring.
    void createControls();
    void createTitles();
    void createButtons();
    void createPreview();
    void createScriptErrorLine();
    void arrangeWindow();
    void connectDocument();
    void connectHandler(QPushButton *button, const std::function<void()> &handler);
    // Runs a handler through the error box.
    void guarded(const std::function<void()> &handler);
    QPushButton *addButton(const char *name, const QString &caption, QRect geometry);
    void addBevel(const char *name, QRect geometry);
    void arrangeTabOrder();

    // Menus. A further command is one more member of Actions, made in createActions() and
    // listed in its menu and, if it belongs there, in the preview's popup menu.
    void createActions();
    void createFileActions();
    void createEditActions();
    QAction *addCommand(const char *name, const QString &caption,
                        const std::function<void()> &handler,
                        const QList<QKeySequence> &shortcuts = {});
    void createMenuBar();
    QMenu *addMenu(const char *name, const QString &title, const QList<QAction *> &items);
    void createPreviewMenu();
    // Lists the recently opened files in their menu.
    void showRecentFiles();
    void showAbout();

    // Start-up, frame and preview.
    void startRendering();
    void stopRendering();
    void handleHelpKey(int key);
    void showTitle1();
    void showTitle2();
    void renderBeforeRemoval();
    void showHelp();
    void editFonts();
    void setScrollRange(int usedHeight);
    // Marks the nodes with unknown script commands and counts them below the preview.
    void showScriptErrors(const QList<ScriptError> &errors);
    void showPicture();

    // History.
    void connectHistory();
    void pushEdit(CreditsEditCommand *command);
    void editTitle(TitleCommand::Title title, const QString &text);
    void undo();
    void redo();
    bool isHistoryKey(const QKeyEvent &event) const;
    void updateWindowTitle();

    // Editing of sections and entries.
    void addSection();
    void addEntry();
    void editSelectedText();
    std::optional<QString> promptForText(const QString &initialText);
    // The selected node, or nullptr after telling the user to select one.
    CreditsNode *requireSelectedNode();
    void removeSelectedNode();
    void removeNode(CreditsNode *node, const QString &what);
    void currentNodeChanged() override;
    void inPlaceEditingStarted(CreditsNode *node) override;
    void inPlaceEditingAccepted(CreditsNode *node, const QString &text) override;
    void keyPressedInList(int key) override;
    bool acceptsDropAt(int x, int y) override;
    void dropSelectedNode() override;
    bool mayCollapse(CreditsNode *node) override;

    // Preview blocks and export.
    void chooseBlockAt(int y);
    void exportSelectedBlock();

    // The whole set of blocks.
    void exportAllBlocks();
    void showRpgMakerCommands();
    void playCredits();
    // Writes the blocks and a common event that scrolls them into an RPG Maker game.
    void installIntoGame();
    std::optional<QString> askPictureBaseName();
    // Renders, then counts the blocks the used height touches.
    int renderedBlockCount();
    void showCommandList(const QStringList &pictureNames);

    // Copy and paste as indented text.
    void copySelectedNode();
    void cutSelectedNode();
    void pasteCredits();

    // Credits file.
    void newCredits();
    // Saves into the current file, or asks for a name first; false when the user cancelled.
    bool saveCredits();
    // Asks for a name and saves; false when the user cancelled.
    bool saveCreditsAs();
    void writeCredits(const QString &fileName);
    void openCredits();
    void openRecentFile(const QString &fileName);
    // Asks about unsaved changes, then loads.
    void loadAfterAsking(const QString &fileName);
    void acceptDroppedCreditsFiles();
    void loadCredits(const QString &fileName);
    void finishLoading();
    void setCurrentFile(const QString &fileName);
    // Asks about unsaved changes; false when the user keeps them and stays.
    bool mayDiscardChanges();

    EditorWindows &m_windows;
    UserDialogs &m_dialogs;
    CreditsDocument m_document;
    CreditsTreeModel m_model{m_document};
    // Its clean state is the saved one: undoing back to it leaves no unsaved changes.
    QUndoStack m_history;
    // The next keystroke in a title begins a new step instead of joining the last one.
    bool m_newTitleRun = true;
    QString m_currentFile;
    PicturePreview m_picture;
    int m_scrollRange = 0;
    // The base name of the credits file last saved or loaded: the pictures' default name.
    QString m_creditsBaseName = QStringLiteral("credits");
    // The removal under way has been rendered once already.
    bool m_deletionRendered = false;
    bool m_closing = false;
    bool m_deleteKeyEnabled = false;
    int m_selectedBlock = 0;

    Actions m_actions{};
    QMenuBar *m_menuBar = nullptr;
    QMenu *m_recentFilesMenu = nullptr;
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
    QScrollArea *m_previewScrollArea = nullptr;
    QWidget *m_scrolledArea = nullptr;
    PreviewPicture *m_preview = nullptr;
    QScrollBar *m_previewScrollBar = nullptr;
    QMenu *m_previewMenu = nullptr;
    QLabel *m_scriptErrorLine = nullptr;
    KeyDownFilter *m_keyFilter = nullptr;
};
