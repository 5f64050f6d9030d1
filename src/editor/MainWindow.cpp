#include "editor/MainWindow.h"

#include "editor/CreditsTreeView.h"
#include "editor/EditorWindows.h"
#include "editor/FontSettingsWindow.h"
#include "editor/HandlerGuard.h"
#include "editor/PreviewPicture.h"
#include "editor/UserDialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace {

// "Fehler im Script! (3 Stellen)": each unknown command is one place to correct.
QString scriptErrorCount(qsizetype count)
{
    const QString places =
        count == 1 ? QStringLiteral("1 Stelle") : QStringLiteral("%1 Stellen").arg(count);
    return QStringLiteral("%1 (%2)").arg(kScriptErrorMessage, places);
}

} // namespace

MainWindow::MainWindow(EditorWindows &windows, UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_dialogs(dialogs)
{
    createControls();
    connectDocument();
    connectHistory();
    acceptDroppedCreditsFiles();
    updateWindowTitle();
}

MainWindow::~MainWindow()
{
    m_closing = true;
    // The controls go before the model, the history and the handlers they call: a title
    // losing the focus as it goes still reports that its editing finished.
    delete m_clientArea;
}

void MainWindow::guarded(const std::function<void()> &handler)
{
    runHandler(m_dialogs, this, handler);
}

void MainWindow::connectDocument()
{
    connect(&m_document, &CreditsDocument::title1Changed, this,
            [this] { guarded([this] { showTitle1(); }); });
    connect(&m_document, &CreditsDocument::title2Changed, this,
            [this] { guarded([this] { showTitle2(); }); });
    connect(&m_document, &CreditsDocument::deletion, this,
            [this] { guarded([this] { renderBeforeRemoval(); }); });
    connect(&m_document, &CreditsDocument::nodesRemoved, this,
            [this] { m_deletionRendered = false; });
    connect(&m_document, &CreditsDocument::cleared, this, [this] { m_deletionRendered = false; });
}

void MainWindow::connectHandler(QPushButton *button, const std::function<void()> &handler)
{
    connect(button, &QPushButton::clicked, this, [this, handler] { guarded(handler); });
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    guarded([this] { startRendering(); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    guarded([this, &mayClose] { mayClose = mayDiscardChanges(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    stopRendering();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    handleHelpKey(event->key());
    QWidget::keyPressEvent(event);
}

void MainWindow::startRendering()
{
    m_closing = false;
    render();
}

void MainWindow::stopRendering()
{
    m_closing = true;
}

void MainWindow::handleHelpKey(int key)
{
    if (key == Qt::Key_F1)
        m_windows.showHelp();
}

void MainWindow::showTitle1()
{
    // A title set by the file reader reaches the edit box here; a typed one is there already.
    if (m_title1Edit->text() != m_document.title1())
        m_title1Edit->setText(m_document.title1());
    render();
}

void MainWindow::showTitle2()
{
    if (m_title2Edit->text() != m_document.title2())
        m_title2Edit->setText(m_document.title2());
    render();
}

void MainWindow::currentNodeChanged()
{
    guarded([this] { render(); });
}

void MainWindow::renderBeforeRemoval()
{
    // One removal notifies once per node it takes away. The first pass still shows the whole
    // list; further passes for the same removal would show nothing new, but would cost a pass
    // per entry (a load clears every node).
    if (m_deletionRendered)
        return;
    m_deletionRendered = true;
    render();
}

void MainWindow::showHelp()
{
    m_windows.showHelp();
}

void MainWindow::editFonts()
{
    if (m_windows.fontSettingsWindow()->exec() == QDialog::Accepted)
        render();
}

void MainWindow::render()
{
    // Once closing, the font settings window may be gone already.
    if (m_closing)
        return;
    setScrollRange(m_picture.render(m_document, m_windows.fontSettingsWindow()->fonts()));
    showScriptErrors(m_picture.scriptErrors());
    showPicture();
    emit previewRendered();
}

void MainWindow::showScriptErrors(const QList<ScriptError> &errors)
{
    // No message box from inside a pass: a pass runs after every keystroke, and a box opened
    // there can take the focus from the in-place editor whose key event is still being handled.
    m_model.setScriptErrors(errors);
    const qsizetype count = errors.size();
    m_scriptErrorLine->setText(count > 0 ? scriptErrorCount(count) : QString());
    m_scriptErrorLine->setVisible(count > 0);
}

void MainWindow::setScrollRange(int usedHeight)
{
    m_scrollRange = usedHeight;
    // The scroll area keeps the picture at least as high as the box itself.
    m_scrolledArea->setMinimumHeight(usedHeight);
}

void MainWindow::showPicture()
{
    m_preview->showPicture(&m_picture);
}
