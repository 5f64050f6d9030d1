// "Sichern" and "Laden": the credits file through the file dialogs, and the question about
// unsaved changes.

#include "editor/MainWindow.h"

#include "core/FileAccess.h"
#include "core/FileNames.h"
#include "document/CreditsFile.h"
#include "editor/CreditsTreeView.h"
#include "editor/UserDialogs.h"

#include <QFileInfo>

#include <exception>

namespace {

const QString kCreditsFilter = QStringLiteral("Quendels Credits (RBA) (*.rba)");
const QString kCreditsSuffix = QStringLiteral("rba");

} // namespace

bool MainWindow::saveCreditsAs()
{
    const std::optional<QString> name = m_dialogs.chooseFile(
        this, {QStringLiteral("Credits speichern"), kCreditsFilter, kCreditsSuffix, true});
    if (!name)
        return false;
    const QString fileName = withDialogExtension(*name, CreditsFile::kExtension);
    CreditsFile::save(m_document, fileName);
    m_modification.markSaved();
    m_creditsBaseName = QFileInfo(fileName).completeBaseName();
    return true;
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

void MainWindow::openCreditsFile(const QString &fileName)
{
    guarded([this, &fileName] { loadCredits(fileName); });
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
    finishLoading();
    if (readError)
        std::rethrow_exception(readError);
}

void MainWindow::finishLoading()
{
    // What was read stays, also after a read error; the credits now match the file so far.
    m_modification.markSaved();
    if (m_document.count() > 0) {
        m_deleteKeyEnabled = true;
        m_sectionTree->setSelectedNode(m_document.nodeAt(0));
        m_sectionTree->setSelectedNode(nullptr);
    }
    render();
}

bool MainWindow::mayDiscardChanges()
{
    if (!m_modification.isModified())
        return true;
    switch (m_dialogs.askSaveChanges(this)) {
    case UserDialogs::Answer::Yes:
        return saveCreditsAs();
    case UserDialogs::Answer::No:
        return true;
    case UserDialogs::Answer::Cancel:
        break;
    }
    return false;
}
