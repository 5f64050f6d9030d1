// The history of the credits: every change goes through it, undo and redo walk it, and its
// clean state tells the window title whether there are unsaved changes.

#include "editor/MainWindow.h"

#include "editor/CreditsTreeView.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>

void MainWindow::connectHistory()
{
    m_actions.undo->setEnabled(false);
    m_actions.redo->setEnabled(false);
    connect(&m_history, &QUndoStack::canUndoChanged, m_actions.undo, &QAction::setEnabled);
    connect(&m_history, &QUndoStack::canRedoChanged, m_actions.redo, &QAction::setEnabled);
    connect(&m_history, &QUndoStack::undoTextChanged, this, [this](const QString &step) {
        m_actions.undo->setText(step.isEmpty() ? QStringLiteral("Rückgängig")
                                               : QStringLiteral("Rückgängig: %1").arg(step));
    });
    connect(&m_history, &QUndoStack::redoTextChanged, this, [this](const QString &step) {
        m_actions.redo->setText(step.isEmpty() ? QStringLiteral("Wiederholen")
                                               : QStringLiteral("Wiederholen: %1").arg(step));
    });
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
}

void MainWindow::pushEdit(CreditsEditCommand *command)
{
    m_history.push(command);
}

void MainWindow::editTitle(TitleCommand::Title title, const QString &text)
{
    pushEdit(new TitleCommand(m_document, *m_sectionTree, title, text,
                              std::exchange(m_newTitleRun, false)));
}

void MainWindow::undo()
{
    m_newTitleRun = true;
    m_history.undo();
    render();
}

void MainWindow::redo()
{
    m_newTitleRun = true;
    m_history.redo();
    render();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A title would undo only its own typing; left unclaimed, the keys reach the window's
    // history, which holds the title's typing as well.
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(*static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::isHistoryKey(const QKeyEvent &event) const
{
    const QKeySequence pressed(event.keyCombination());
    return m_actions.undo->shortcuts().contains(pressed) ||
           m_actions.redo->shortcuts().contains(pressed);
}

void MainWindow::updateWindowTitle()
{
    QString name =
        m_currentFile.isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(m_currentFile).fileName();
    // "[*]" in the name itself is written twice, so that Qt shows it as it is.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(QStringLiteral("%1[*] - Abspannwerk").arg(name));
}
