#include "editor/MainWindow.h"

#include "document/CreditsFile.h"
#include "document/UnicodeCreditsFile.h"
#include "editor/CreditsFileCommands.h"
#include "editor/CreditsListEditing.h"
#include "editor/CreditsSettingsDialog.h"
#include "editor/CreditsTreeModel.h"
#include "editor/CreditsTreeView.h"
#include "editor/FileDropFilter.h"
#include "editor/FontFileCommands.h"
#include "editor/FontSettingsWindow.h"
#include "editor/GameInstallCommand.h"
#include "editor/HandlerGuard.h"
#include "editor/HelpKeyFilter.h"
#include "editor/HelpWindow.h"
#include "editor/PictureExportCommands.h"
#include "editor/PreviewScrollArea.h"
#include "editor/RecentFilesMenu.h"
#include "editor/ScriptErrorCount.h"
#include "fonts/FontFile.h"
#include "session/CreditsSession.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <utility>

MainWindow::MainWindow(CreditsSession &session, UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_session(session), m_dialogs(dialogs),
      m_model(std::make_unique<CreditsTreeModel>(session.document())),
      m_listEditing(std::make_unique<CreditsListEditing>(session, dialogs, this)),
      m_pictureExport(std::make_unique<PictureExportCommands>(session, dialogs, this)),
      m_gameInstall(std::make_unique<GameInstallCommand>(session, dialogs, this)),
      m_fileCommands(new CreditsFileCommands(session, dialogs, this)),
      m_fontFileCommands(new FontFileCommands(session, dialogs, this)),
      m_helpWindow(std::make_unique<HelpWindow>()),
      m_fontSettingsWindow(std::make_unique<FontSettingsWindow>(dialogs))
{
    createControls();
    connectSession();
    acceptDroppedFiles();
    new HelpKeyFilter([this] { showHelp(); }, this);
    updateWindowTitle();
}

MainWindow::~MainWindow()
{
    // The controls go before the model and the handlers they call: a title losing the focus
    // as it goes still reports that its editing finished.
    delete m_clientArea;
}

void MainWindow::guarded(const std::function<void()> &handler)
{
    runHandler(m_dialogs, this, handler);
}

void MainWindow::connectSession()
{
    const CreditsDocument &document = m_session.document();
    connect(&document, &CreditsDocument::title1Changed, this, &MainWindow::showTitles);
    connect(&document, &CreditsDocument::title2Changed, this, &MainWindow::showTitles);
    connect(&m_session, &CreditsSession::pictureChanged, this, &MainWindow::showPicture);
    // Other credits are read from their start.
    connect(&m_session, &CreditsSession::creditsReplaced, this,
            [this] { m_previewScrollArea->verticalScrollBar()->setValue(0); });
    connect(&m_session, &CreditsSession::fileNameChanged, this, &MainWindow::updateWindowTitle);
    connect(&m_session, &CreditsSession::modifiedChanged, this, &QWidget::setWindowModified);
    connect(m_fileCommands, &CreditsFileCommands::recentFilesChanged, m_recentFilesMenu,
            &RecentFilesMenu::showFiles);
}

void MainWindow::acceptDroppedFiles()
{
    auto *credits = new FileDropFilter(
        {CreditsFile::kExtension, UnicodeCreditsFile::kExtension},
        [this](const QString &fileName) {
            guarded([this, &fileName] { m_fileCommands->loadAfterAsking(fileName); });
        },
        this);
    auto *fonts = new FileDropFilter(
        {FontFile::kExtension},
        [this](const QString &fileName) {
            guarded([this, &fileName] { m_fontFileCommands->loadFonts(fileName); });
        },
        this);
    // The edit boxes would take the file's name as text.
    for (QWidget *target : QList<QWidget *>{this, m_title1Edit, m_title2Edit}) {
        credits->watch(target);
        fonts->watch(target);
    }
}

void MainWindow::openFile(const QString &fileName)
{
    // The desktop opens font files with the editor too; taken as credits, "Speichern" would
    // write credits over the fonts.
    if (fileName.endsWith(FontFile::kExtension, Qt::CaseInsensitive))
        guarded([this, &fileName] { m_fontFileCommands->loadFonts(fileName); });
    else
        guarded([this, &fileName] { m_fileCommands->loadCredits(fileName); });
}

void MainWindow::openLastFontFile()
{
    guarded([this] { m_fontFileCommands->openLastFontFile(); });
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    guarded([this, &mayClose] {
        mayClose =
            m_fileCommands->mayDiscardChanges() && m_fontFileCommands->mayDiscardFontChanges();
    });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A title would undo only its own typing; left unclaimed, the keys reach the history of
    // the whole credits, which holds the title's typing as well.
    if (isHistoryKey(event))
        return true;
    if (watched == m_scriptErrorLine && event->type() == QEvent::MouseButtonRelease)
        selectFirstMarkedNode();
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::isHistoryKey(QEvent *event) const
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
    return m_actions.undo->shortcuts().contains(pressed) ||
           m_actions.redo->shortcuts().contains(pressed);
}

void MainWindow::showTitles()
{
    // A title set by loading or by the history reaches its edit box here; a typed one is
    // there already.
    const CreditsDocument &document = m_session.document();
    if (m_title1Edit->text() != document.title1())
        m_title1Edit->setText(document.title1());
    if (m_title2Edit->text() != document.title2())
        m_title2Edit->setText(document.title2());
}

void MainWindow::showPicture()
{
    // The unknown script commands and the texts cut at the picture's edge are marked in the
    // list and counted below the preview. No message box: a pass follows every keystroke, and
    // a box would take the focus from the in-place editor whose key event is still being
    // handled.
    const FramedPicture &picture = m_session.picture();
    m_model->setMarks(picture.scriptErrors(), picture.cutTexts());
    const QString line =
        ScriptErrorCount::line(picture.scriptErrors().size(), picture.cutTexts().size());
    m_scriptErrorLine->setText(line);
    m_scriptErrorLine->setVisible(!line.isEmpty());
}

void MainWindow::selectFirstMarkedNode()
{
    const FramedPicture &picture = m_session.picture();
    QList<int> marked = picture.cutTexts();
    for (const ScriptError &error : picture.scriptErrors())
        marked.append(error.nodeIndex);
    // Titles have no row in the list.
    marked.removeIf([](int index) { return index < 0; });
    if (marked.isEmpty())
        return;
    m_session.setSelectedNode(m_session.document().nodeAt(*std::ranges::min_element(marked)));
    m_sectionTree->setFocus();
}

void MainWindow::updateWindowTitle()
{
    const QString &fileName = m_session.fileName();
    QString name = fileName.isEmpty() ? tr("Unbenannt") : QFileInfo(fileName).fileName();
    // "[*]" in the name itself is written twice, so that Qt shows it as it is.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(tr("%1[*] - Abspannwerk").arg(name));
}

void MainWindow::showHelp()
{
    m_helpWindow->exec();
}

void MainWindow::editCreditsSettings()
{
    CreditsSettingsDialog dialog(m_session.document().settings(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_session.setSettings(dialog.settings());
}

void MainWindow::editFonts()
{
    // "Abbrechen" gives the window back the fonts it was opened with; "OK" and the close box
    // keep its changes.
    m_fontSettingsWindow->setFonts(m_session.fonts());
    std::optional<std::pair<QString, FontSet>> fontFile;
    const QMetaObject::Connection fontFileUse =
        connect(m_fontSettingsWindow.get(), &FontSettingsWindow::fontFileUsed, this,
                [&fontFile](const QString &fileName, const FontSet &fonts) {
                    fontFile = {fileName, fonts};
                });
    m_fontSettingsWindow->exec();
    disconnect(fontFileUse);
    const FontSet &kept = m_fontSettingsWindow->fonts();
    m_session.setFonts(kept);
    // The file read or written last is the current font file only if its fonts were kept:
    // after "Abbrechen" the credits go on with the fonts they had.
    if (fontFile && fontFile->second == kept)
        m_fontFileCommands->fontFileUsed(fontFile->first, kept);
}
