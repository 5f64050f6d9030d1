#include "editor/CreditsFileCommands.h"

#include "core/FileNames.h"
#include "document/CreditsFile.h"
#include "editor/DialogFolders.h"
#include "editor/RecentFiles.h"
#include "editor/UserDialogs.h"
#include "session/CreditsSession.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

const QString kCreditsSuffix = QStringLiteral("rba");

} // namespace

CreditsFileCommands::CreditsFileCommands(CreditsSession &session, UserDialogs &dialogs,
                                         QWidget *window)
    : QObject(window), m_session(session), m_dialogs(dialogs), m_window(window)
{
}

void CreditsFileCommands::newCredits()
{
    if (!mayDiscardChanges())
        return;
    m_session.newCredits();
}

bool CreditsFileCommands::saveCredits()
{
    if (m_session.fileName().isEmpty())
        return saveCreditsAs();
    writeCredits(m_session.fileName());
    return true;
}

bool CreditsFileCommands::saveCreditsAs()
{
    const std::optional<QString> name = m_dialogs.chooseFile(
        m_window, {tr("Credits speichern"), tr("Quendels Credits (RBA) (*.rba)"), kCreditsSuffix,
                   true, true, DialogFolders::startAt(m_session.fileName())});
    if (!name)
        return false;
    writeCredits(withDialogExtension(*name, CreditsFile::kExtension));
    return true;
}

void CreditsFileCommands::writeCredits(const QString &fileName)
{
    m_session.save(fileName);
    rememberRecentFile(fileName);
}

void CreditsFileCommands::openCredits()
{
    if (!mayDiscardChanges())
        return;
    const std::optional<QString> name = m_dialogs.chooseFile(
        m_window, {tr("Credits öffnen"), tr("Quendels Credits (RBA) (*.rba)"), QString(), false,
                   true, DialogFolders::startAt(m_session.fileName())});
    if (name)
        loadCredits(*name);
}

void CreditsFileCommands::openRecentFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        RecentFiles::remove(fileName);
        emit recentFilesChanged();
        m_dialogs.showMessage(m_window, tr("Die Datei „%1“ gibt es nicht mehr. Sie wird aus der "
                                           "Liste der zuletzt geöffneten Dateien genommen.")
                                            .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    loadAfterAsking(fileName);
}

void CreditsFileCommands::loadAfterAsking(const QString &fileName)
{
    if (mayDiscardChanges())
        loadCredits(fileName);
}

void CreditsFileCommands::loadCredits(const QString &fileName)
{
    // A file that reads only partly is not offered again.
    m_session.load(fileName);
    rememberRecentFile(fileName);
}

void CreditsFileCommands::rememberRecentFile(const QString &fileName)
{
    DialogFolders::rememberFile(fileName);
    RecentFiles::add(fileName);
    emit recentFilesChanged();
}

bool CreditsFileCommands::mayDiscardChanges()
{
    if (!m_session.isModified())
        return true;
    switch (m_dialogs.askSaveChanges(m_window, UserDialogs::Changes::Credits)) {
    case UserDialogs::Answer::Yes:
        return saveCredits();
    case UserDialogs::Answer::No:
        return true;
    case UserDialogs::Answer::Cancel:
        break;
    }
    return false;
}
