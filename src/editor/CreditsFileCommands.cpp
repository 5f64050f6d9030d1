/*
 * Runs the credits file commands over a CreditsSession, with every question and file dialog going
 * through UserDialogs over m_window. Each successful save, and each load that returns, ends in
 * rememberRecentFile. That records the file's folder and its recent-files entry, then emits
 * recentFilesChanged. Each command that replaces the current credits first calls
 * mayDiscardChanges, which may itself save through saveCredits. Saving checks whether an ".rba"
 * can hold the document and otherwise offers the ".rbu" sibling.
 */
#include "editor/CreditsFileCommands.h"

#include "core/FileNames.h"
#include "document/CreditsFile.h"
#include "document/UnicodeCreditsFile.h"
#include "editor/DialogFolders.h"
#include "editor/RecentFiles.h"
#include "editor/UserDialogs.h"
#include "session/CreditsSession.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

const QString kCreditsSuffix = QStringLiteral("rba");

// The name the save dialog's answer is written under: a typed ".rbu" stays, anything else
// becomes ".rba".
QString creditsFileName(const QString &chosen)
{
    // A name the format check reads as Unicode is kept; any other name goes through
    // withDialogExtension with ".rba".
    if (CreditsFile::formatFor(chosen) == CreditsFile::Format::Unicode)
        return chosen;
    return withDialogExtension(chosen, CreditsFile::kExtension);
}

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
    return writeCredits(m_session.fileName());
}

bool CreditsFileCommands::saveCreditsAs()
{
    const std::optional<QString> name = m_dialogs.chooseFile(
        m_window, {tr("Credits speichern"), tr("Quendels Credits (RBA) (*.rba)"), kCreditsSuffix,
                   true, true, DialogFolders::startAt(m_session.fileName())});
    if (!name)
        return false;
    return writeCredits(creditsFileName(*name));
}

bool CreditsFileCommands::writeCredits(const QString &fileName)
{
    QString target = fileName;
    // Only a name read as ".rba" is checked; if the document does not fit, e.g. "abspann.rba"
    // becomes "abspann.rbu" before the question, whose default answer is Yes.
    if (CreditsFile::formatFor(fileName) == CreditsFile::Format::Ansi &&
        !CreditsFile::fitsAnsi(m_session.document())) {
        target = changeFileExt(fileName, UnicodeCreditsFile::kExtension);
        // Declining saves nothing and returns false, which also stops a command that came through
        // mayDiscardChanges.
        if (!m_dialogs.confirm(m_window, unicodeSaveQuestion(target), UserDialogs::Answer::Yes))
            return false;
    }
    m_session.save(target);
    // target, not fileName, is remembered, so the recent list names the file that was written.
    rememberRecentFile(target);
    return true;
}

QString CreditsFileCommands::unicodeSaveQuestion(const QString &unicodeName) const
{
    const std::optional<char32_t> character =
        CreditsFile::firstAnsiUnstorable(m_session.document());
    // With no character reported, the question gives the settings as the reason instead.
    const QString reason =
        character ? tr("Die Credits enthalten Zeichen wie „%1“, die eine .rba-Datei nicht "
                       "aufnehmen kann.")
                        .arg(QString::fromUcs4(&*character, 1))
                  : tr("Eine .rba-Datei kann die geänderten Abspann-Einstellungen nicht "
                       "aufnehmen.");
    return reason + QLatin1Char('\n') +
           tr("Sollen sie als Unicode-Datei „%1“ gespeichert werden? Ältere Programme können "
              "diese Datei nicht öffnen.")
               .arg(QDir::toNativeSeparators(unicodeName));
}

void CreditsFileCommands::openCredits()
{
    if (!mayDiscardChanges())
        return;
    const std::optional<QString> name =
        m_dialogs.chooseFile(m_window, {tr("Credits öffnen"), openFilter(), QString(), false, true,
                                        DialogFolders::startAt(m_session.fileName())});
    if (name)
        loadCredits(*name);
}

QString CreditsFileCommands::openFilter() const
{
    // Both kinds first, so that the dialog shows every credits file from the start.
    return tr("Alle Credits (*.rba *.rbu)") + QStringLiteral(";;") +
           tr("Quendels Credits (RBA) (*.rba)") + QStringLiteral(";;") +
           tr("Unicode-Credits (RBU) (*.rbu)");
}

void CreditsFileCommands::openRecentFile(const QString &fileName)
{
    // A missing file is dropped from the recent list and nothing is loaded, so the unsaved-changes
    // question is never asked for it.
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
        // Continues only if the save went through; a cancelled save dialog or a declined Unicode
        // question keeps the changes.
        return saveCredits();
    case UserDialogs::Answer::No:
        return true;
    case UserDialogs::Answer::Cancel:
        break;
    }
    // Cancel, like any answer outside the three, keeps the changes.
    return false;
}
