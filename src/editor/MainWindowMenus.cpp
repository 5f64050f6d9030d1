// The main window's commands: one action each, in the menu bar and, where the original had
// them, in the preview's popup menu, which keeps its items and their order.

#include "editor/MainWindow.h"

#include "core/Version.h"
#include "editor/CreditsFileCommands.h"
#include "editor/CreditsListEditing.h"
#include "editor/FontFileCommands.h"
#include "editor/GameInstallCommand.h"
#include "editor/LanguageMenu.h"
#include "editor/PictureExportCommands.h"
#include "editor/PreviewScrollArea.h"
#include "editor/PreviewWidget.h"
#include "editor/RecentFilesMenu.h"
#include "editor/UserDialogs.h"
#include "session/CreditsSession.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Qt's own captions for undo and redo name the step after a blank; the editor's say
// "Rückgängig: Titel ändern", and just "Rückgängig" when there is no step.
void showHistoryStep(QAction *action, const QString &caption, const QString &step)
{
    // The two-argument arg fills %1 and %2 in one pass, so a percent sign inside the step's text
    // is not replaced again.
    action->setText(step.isEmpty() ? caption : QStringLiteral("%1: %2").arg(caption, step));
}

} // namespace

// All actions are made here, before createMenuBar and createPreviewMenu place them, and the window
// owns each one.
void MainWindow::createActions()
{
    createFileActions();
    createEditActions();
    // The Abspann menu uses these three commands; the preview's popup menu also uses
    // rpgMakerCommands and playCredits.
    m_actions.rpgMakerCommands = addCommand("rpgMakerCommandsAction", tr("RPG-Maker-Befehle..."),
                                            [this] { m_pictureExport->showRpgMakerCommands(); });
    m_actions.playCredits = addCommand("playCreditsAction", tr("Abspann abspielen..."),
                                       [this] { m_pictureExport->playCredits(); });
    m_actions.creditsSettings = addCommand("creditsSettingsAction", tr("Abspann-Einstellungen..."),
                                           [this] { editCreditsSettings(); });
    m_actions.help = addCommand("helpAction", tr("Hilfe"), [this] { showHelp(); }, {Qt::Key_F1});
    m_actions.about = addCommand("aboutAction", tr("Über Abspannwerk"), [this] { showAbout(); });
}

void MainWindow::createFileActions()
{
    m_actions.newCredits = addCommand(
        "newAction", tr("Neu"), [this] { m_fileCommands->newCredits(); }, {Qt::CTRL | Qt::Key_N});
    m_actions.open = addCommand("openAction", tr("Öffnen..."),
                                [this] { m_fileCommands->openCredits(); }, {Qt::CTRL | Qt::Key_O});
    m_actions.save = addCommand("saveAction", tr("Speichern"),
                                [this] { m_fileCommands->saveCredits(); }, {Qt::CTRL | Qt::Key_S});
    // Ctrl+Shift+S and this menu entry both lead to saveCreditsAs, as the Sichern button does.
    m_actions.saveAs =
        addCommand("saveAsAction", tr("Speichern unter..."),
                   [this] { m_fileCommands->saveCreditsAs(); }, {Qt::CTRL | Qt::SHIFT | Qt::Key_S});
    // Two actions open the same font window: this one for the file menu, and editFonts below for
    // the preview's popup menu.
    m_actions.fontSettings =
        addCommand("fontSettingsAction", tr("Schriftarten..."), [this] { editFonts(); });
    m_actions.standardFonts = addCommand("standardFontsAction", tr("Standardschriften"),
                                         [this] { m_fontFileCommands->useStandardFonts(); });
    m_actions.exportSelectedBlock =
        addCommand("exportSelectedBlockAction", tr("Block exportieren..."),
                   [this] { m_pictureExport->exportSelectedBlock(); });
    // The font window under the caption the preview's popup menu always had.
    m_actions.editFonts =
        addCommand("editFontsAction", tr("Schriftarten ändern..."), [this] { editFonts(); });
    m_actions.exportAllBlocks =
        addCommand("exportAllBlocksAction", tr("Alle Pictures exportieren..."),
                   [this] { m_pictureExport->exportAllBlocks(); });
    m_actions.installIntoGame = addCommand("installIntoGameAction", tr("Ins Spiel schreiben..."),
                                           [this] { m_gameInstall->installIntoGame(); });
    // Quitting goes through close(), so it takes the same path as closing the window from its
    // title bar.
    m_actions.quit =
        addCommand("quitAction", tr("Beenden"), [this] { close(); }, {Qt::CTRL | Qt::Key_Q});
}

// Undo and redo come from the session's QUndoStack, which enables these actions and runs the
// steps. Only their names, shortcuts and captions are set here.
void MainWindow::createEditActions()
{
    QUndoStack &history = m_session.history();
    m_actions.undo = addHistoryCommand(history.createUndoAction(this), "undoAction",
                                       tr("Rückgängig"), {Qt::CTRL | Qt::Key_Z});
    // This slot is connected after the stack made the action, so it runs after the stack's own
    // caption update and overwrites it. With the action as context, the connection ends when the
    // action is deleted.
    connect(&history, &QUndoStack::undoTextChanged, m_actions.undo, [this](const QString &step) {
        showHistoryStep(m_actions.undo, tr("Rückgängig"), step);
    });
    m_actions.redo =
        addHistoryCommand(history.createRedoAction(this), "redoAction", tr("Wiederholen"),
                          {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    connect(&history, &QUndoStack::redoTextChanged, m_actions.redo, [this](const QString &step) {
        showHistoryStep(m_actions.redo, tr("Wiederholen"), step);
    });

    CreditsListEditing &editing = *m_listEditing;
    m_actions.cut = addCommand("cutAction", tr("Ausschneiden"),
                               [&editing] { editing.cutSelectedNode(); }, {Qt::CTRL | Qt::Key_X});
    m_actions.copy = addCommand("copyAction", tr("Kopieren"),
                                [&editing] { editing.copySelectedNode(); }, {Qt::CTRL | Qt::Key_C});
    m_actions.paste = addCommand("pasteAction", tr("Einfügen"),
                                 [&editing] { editing.pasteCredits(); }, {Qt::CTRL | Qt::Key_V});
    m_actions.addSection =
        addCommand("addSectionAction", tr("Neuer Abschnitt"), [&editing] { editing.addSection(); });
    m_actions.addEntry =
        addCommand("addEntryAction", tr("Neuer Eintrag"), [&editing] { editing.addEntry(); });
    m_actions.editText = addCommand("editTextAction", tr("Text ändern..."),
                                    [&editing] { editing.editSelectedText(); }, {Qt::Key_F2});
    m_actions.remove = addCommand("removeAction", tr("Löschen"),
                                  [&editing] { editing.removeSelectedNode(); }, {Qt::Key_Delete});
}

// The handler is copied into the slot, so the temporary lambdas the callers pass stay usable, and
// each trigger runs the handler through guarded. The window owns the action.
QAction *MainWindow::addCommand(const char *name, const QString &caption,
                                const std::function<void()> &handler,
                                const QList<QKeySequence> &shortcuts)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1StringView(name));
    action->setShortcuts(shortcuts);
    connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
    return action;
}

// No triggered connection is made here, because the action from createUndoAction or
// createRedoAction already calls the stack's undo or redo. The caption set here shows until the
// stack first reports a step.
QAction *MainWindow::addHistoryCommand(QAction *action, const char *name, const QString &caption,
                                       const QList<QKeySequence> &shortcuts)
{
    action->setObjectName(QLatin1StringView(name));
    action->setShortcuts(shortcuts);
    action->setText(caption);
    return action;
}

// Needs the actions from createActions. The menus appear in the order they are added: Datei,
// Bearbeiten, Abspann, the language menu, Hilfe.
void MainWindow::createMenuBar()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));

    // The recent-files submenu comes after Neu and Öffnen and before Speichern.
    QMenu *fileMenu = addMenu("fileMenu", tr("&Datei"), {m_actions.newCredits, m_actions.open});
    m_recentFilesMenu = new RecentFilesMenu(fileMenu);
    fileMenu->addMenu(m_recentFilesMenu);
    // A file picked from the submenu is opened by openRecentFile, inside guarded.
    connect(m_recentFilesMenu, &RecentFilesMenu::fileChosen, this, [this](const QString &file) {
        guarded([this, &file] { m_fileCommands->openRecentFile(file); });
    });
    fileMenu->addActions({m_actions.save, m_actions.saveAs});
    fileMenu->addSeparator();
    fileMenu->addActions({m_actions.fontSettings, m_actions.standardFonts,
                          m_actions.exportSelectedBlock, m_actions.exportAllBlocks,
                          m_actions.installIntoGame});
    fileMenu->addSeparator();
    fileMenu->addAction(m_actions.quit);

    addMenu("editMenu", tr("&Bearbeiten"),
            {m_actions.undo, m_actions.redo, nullptr, m_actions.cut, m_actions.copy,
             m_actions.paste, nullptr, m_actions.addSection, m_actions.addEntry, m_actions.editText,
             m_actions.remove});
    addMenu(
        "creditsMenu", tr("&Abspann"),
        {m_actions.rpgMakerCommands, m_actions.playCredits, nullptr, m_actions.creditsSettings});
    m_menuBar->addMenu(new LanguageMenu(m_dialogs, this));
    addMenu("helpMenu", tr("&Hilfe"), {m_actions.help, nullptr, m_actions.about});
}

// An & in the title marks the key that opens the menu with Alt; for example, Alt+D opens Datei.
QMenu *MainWindow::addMenu(const char *name, const QString &title, const QList<QAction *> &items)
{
    QMenu *menu = m_menuBar->addMenu(title);
    menu->setObjectName(QLatin1StringView(name));
    // nullptr stands for a separator.
    for (QAction *item : items) {
        if (item)
            menu->addAction(item);
        else
            menu->addSeparator();
    }
    return menu;
}

// Runs after createPreview and createActions, because it uses the preview widget and the window's
// actions. Sharing the actions makes a command behave the same from the popup and from the menu
// bar.
void MainWindow::createPreviewMenu()
{
    m_previewMenu = new QMenu(this);
    m_previewMenu->setObjectName(QStringLiteral("previewMenu"));
    // Beyond the original: the whole set of blocks at once, its commands and its preview.
    m_previewMenu->addActions({m_actions.editFonts, m_actions.exportSelectedBlock,
                               m_actions.exportAllBlocks, m_actions.installIntoGame,
                               m_actions.rpgMakerCommands, m_actions.playCredits});
    m_previewMenu->addSeparator()->setObjectName(QStringLiteral("helpSeparator"));
    m_previewMenu->addAction(m_actions.help);

    // The press that comes first has chosen the block under the pointer.
    PreviewWidget *preview = m_previewScrollArea->preview();
    // With CustomContextMenu, a right click emits customContextMenuRequested with the position in
    // the preview's own coordinates instead of calling contextMenuEvent.
    preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(preview, &QWidget::customContextMenuRequested, this,
            [this, preview](const QPoint &position) {
                // mapToGlobal turns that position into screen coordinates for popup, which returns
                // at once without waiting for a choice.
                m_previewMenu->popup(preview->mapToGlobal(position));
            });
}

// The version is filled in after tr, at the %1 of the translated text.
void MainWindow::showAbout()
{
    m_dialogs.showMessage(this,
                          tr("Abspannwerk %1\n\n"
                             "Editor für den Abspann von Spielen mit dem RPG Maker 2000/2003.\n\n"
                             "Lizenz: GNU General Public License, Version 3 oder neuer "
                             "(GPL-3.0-or-later). Abspannwerk ist freie Software und kommt "
                             "ohne jede Gewährleistung.")
                              .arg(QLatin1String(kAbspannwerkVersion)));
}
