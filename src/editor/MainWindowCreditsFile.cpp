// The credits file: "Neu", "Öffnen" ("Laden"), "Speichern", "Speichern unter" ("Sichern"), the
// recently opened files, files dropped on the window, and the question about unsaved changes.

#include "editor/MainWindow.h"

#include "core/FileAccess.h"
#include "core/FileNames.h"
#include "document/CreditsFile.h"
#include "editor/CreditsTreeView.h"
#include "editor/FileDropFilter.h"
#include "editor/RecentFiles.h"
#include "editor/UserDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <exception>

namespace {

const QString kCreditsFilter = QStringLiteral("Quendels Credits (RBA) (*.rba)");
const QString kCreditsSuffix = QStringLiteral("rba");
const QString kDefaultBaseName = QStringLiteral("credits");

} // namespace

void MainWindow::newCredits()
{
    if (!mayDiscardChanges())
        return;
    m_document.clear();
    m_document.setTitle1(CreditsDocument::kDefaultTitle1);
    m_document.setTitle2(CreditsDocument::kDefaultTitle2);
    // As at start-up: the Delete key waits for the first edit.
    m_deleteKeyEnabled = false;
    m_creditsBaseName = kDefaultBaseName;
    setCurrentFile(QString());
    m_history.clear();
    render();
}

bool MainWindow::saveCredits()
{
    if (m_currentFile.isEmpty())
        return saveCreditsAs();
    writeCredits(m_currentFile);
    return true;
}

bool MainWindow::saveCreditsAs()
{
    const std::optional<QString> name = m_dialogs.chooseFile(
        this, {QStringLiteral("Credits speichern"), kCreditsFilter, kCreditsSuffix, true});
    if (!name)
        return false;
    writeCredits(withDialogExtension(*name, CreditsFile::kExtension));
    return true;
}

void MainWindow::writeCredits(const QString &fileName)
{
    CreditsFile::save(m_document, fileName);
    m_history.setClean();
    m_creditsBaseName = QFileInfo(fileName).completeBaseName();
    setCurrentFile(fileName);
    RecentFiles::add(fileName);
    showRecentFiles();
}

void MainWindow::openCredits()
{
    if (!mayDiscardChanges())
        return;
    const std::optional<QString> name = m_dialogs.chooseFile(
        this, {QStringLiteral("Credits öffnen"), kCreditsFilter, QString(), false});
    if (!name)
        return;
    loadCredits(*name);
}

void MainWindow::openRecentFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        RecentFiles::remove(fileName);
        showRecentFiles();
        m_dialogs.showMessage(this, QStringLiteral("Die Datei „%1“ gibt es nicht mehr. Sie wird "
                                                   "aus der Liste der zuletzt geöffneten "
                                                   "Dateien genommen.")
                                        .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    loadAfterAsking(fileName);
}

void MainWindow::loadAfterAsking(const QString &fileName)
{
    if (mayDiscardChanges())
        loadCredits(fileName);
}

void MainWindow::openCreditsFile(const QString &fileName)
{
    guarded([this, &fileName] { loadCredits(fileName); });
}

void MainWindow::acceptDroppedCreditsFiles()
{
    auto *drop = new FileDropFilter(
        CreditsFile::kExtension,
        [this](const QString &fileName) {
            guarded([this, &fileName] { loadAfterAsking(fileName); });
        },
        this);
    // The edit boxes would take the file's name as text.
    for (QWidget *target : QList<QWidget *>{this, m_title1Edit, m_title2Edit})
        drop->watch(target);
}

void MainWindow::loadCredits(const QString &fileName)
{
    // Opened before the list is cleared, so a file that cannot be opened loses nothing.
    const std::unique_ptr<QFile> file = FileAccess::openForReading(fileName);
    std::exception_ptr readError;
    try {
        CreditsFile::read(*file, m_document);
    } catch (...) {
        readError = std::current_exception();
    }
    file->close();
    // Also after a read error: the editor holds what the file gave so far.
    m_creditsBaseName = QFileInfo(fileName).completeBaseName();
    // A file read only partly is no place to save into: "Speichern" asks for a name then.
    setCurrentFile(readError ? QString() : fileName);
    if (!readError) {
        RecentFiles::add(fileName);
        showRecentFiles();
    }
    finishLoading();
    if (readError)
        std::rethrow_exception(readError);
}

void MainWindow::finishLoading()
{
    // What was read stays, also after a read error; the credits now match the file so far,
    // and what was done before cannot be undone into them.
    m_history.clear();
    m_newTitleRun = true;
    if (m_document.count() > 0) {
        m_deleteKeyEnabled = true;
        m_sectionTree->setSelectedNode(m_document.nodeAt(0));
        m_sectionTree->setSelectedNode(nullptr);
    }
    render();
}

void MainWindow::setCurrentFile(const QString &fileName)
{
    m_currentFile = fileName;
    updateWindowTitle();
}

bool MainWindow::mayDiscardChanges()
{
    if (m_history.isClean())
        return true;
    switch (m_dialogs.askSaveChanges(this)) {
    case UserDialogs::Answer::Yes:
        return saveCredits();
    case UserDialogs::Answer::No:
        return true;
    case UserDialogs::Answer::Cancel:
        break;
    }
    return false;
}
