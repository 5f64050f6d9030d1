/*
 * Writes the credits into a game as one command. The pictures must first pass ScriptErrorCount.
 * GameInstallDialog then starts from a proposal built from the session and the remembered folder.
 * After the dialog closes, the game is checked again and the user confirms each replacement before
 * CreditsInstaller writes. Every dialog goes through UserDialogs with m_window as parent, and the
 * closing report names what was written and where the backup of the database lies.
 */
#include "editor/GameInstallCommand.h"

#include "editor/GameInstallDialog.h"
#include "editor/ScriptErrorCount.h"
#include "editor/UserDialogs.h"
#include "game/CreditsInstaller.h"
#include "session/CreditsSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// The game folder last written into, offered again the next time.
const QString kGameFolderKey = QStringLiteral("spiel/ordner");

// Asks about an event id already in use; installIntoGame gives this question the default answer
// No.
QString replaceEventQuestion(int id, const QString &name)
{
    return QCoreApplication::translate(
               "GameInstallCommand",
               "Das Spiel hat schon ein gemeinsames Ereignis %1 „%2“.\nSoll es durch "
               "den neuen Abspann ersetzt werden?")
        .arg(id)
        .arg(name);
}

// A single picture is named alone; two or more are given as a count with the first and last name,
// so three pictures read "3 Bilder gibt es schon, von" the first name to the third.
QString replacePicturesQuestion(const QStringList &pictures)
{
    const QString listed =
        pictures.size() == 1
            ? QCoreApplication::translate("GameInstallCommand", "Das Bild %1 gibt es schon.")
                  .arg(pictures.first())
            : QCoreApplication::translate("GameInstallCommand",
                                          "%1 Bilder gibt es schon, von %2 bis %3.")
                  .arg(pictures.size())
                  .arg(pictures.first(), pictures.last());
    return listed +
           QCoreApplication::translate("GameInstallCommand", "\nSollen sie ersetzt werden?");
}

// The folder is the path of the first picture with a slash added, and exactly one picture picks
// the singular text.
QString installedReport(const InstallationResult &result)
{
    const QString folder = QFileInfo(result.pictures.constFirst()).path() + QLatin1Char('/');
    const QString pictures = result.pictures.size() == 1
                                 ? QCoreApplication::translate("GameInstallCommand", "1 Bild")
                                 : QCoreApplication::translate("GameInstallCommand", "%1 Bilder")
                                       .arg(result.pictures.size());
    return QCoreApplication::translate(
               "GameInstallCommand",
               "Gemeinsames Ereignis %1 \"%2\" geschrieben, %3 in %4 gelegt. Im Spiel "
               "mit \"Call Event\" aufrufen.\n\nDie bisherige Datenbank liegt als %5 "
               "im Spielordner.")
        .arg(result.eventId)
        .arg(result.eventName, pictures, folder, result.backup);
}

} // namespace

GameInstallCommand::GameInstallCommand(CreditsSession &session, UserDialogs &dialogs,
                                       QWidget *window)
    : m_session(session), m_dialogs(dialogs), m_window(window)
{
}

void GameInstallCommand::installIntoGame()
{
    if (!ScriptErrorCount::mayWritePictures(m_session, m_dialogs, m_window))
        return;
    CreditsInstallation proposal;
    // Empty when no folder was stored yet; the dialog then asks for one beside the folder field.
    proposal.gameFolder = QSettings().value(kGameFolderKey).toString();
    proposal.pictureBase = m_session.pictureBaseName();
    proposal.blockCount = m_session.blockCount();

    GameInstallDialog dialog(m_dialogs, proposal,
                             m_session.picture().creditsPicture().blockSource(), m_window);
    // Accepting alone is not enough: without a check result, the fields named no game that could
    // take the credits.
    if (dialog.exec() != QDialog::Accepted || !dialog.check())
        return;
    const CreditsInstallation installation = dialog.installation();
    // Stored before the confirmations, so the folder is offered again even if the user then
    // declines a replacement.
    QSettings().setValue(kGameFolderKey, installation.gameFolder);

    // Read again: the game may have changed while the dialog was open.
    const InstallationCheck check = CreditsInstaller::check(installation);
    if (check.existingEventId &&
        !m_dialogs.confirm(m_window,
                           replaceEventQuestion(*check.existingEventId, installation.eventName),
                           UserDialogs::Answer::No))
        return;
    if (!check.existingPictures.isEmpty() &&
        !m_dialogs.confirm(m_window, replacePicturesQuestion(check.existingPictures),
                           UserDialogs::Answer::No))
        return;

    const InstallationResult result = CreditsInstaller::install(
        installation, m_session.picture().creditsPicture().singlePassSource());
    m_dialogs.showMessage(m_window, installedReport(result));
}
