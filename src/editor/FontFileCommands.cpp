/*
 * Links the credits session's font operations to the font file remembered in the user's settings.
 * Loading, saving or using a font file stores its absolute path under one key. Switching to the
 * standard fonts, or failing to reopen the stored file, clears that key. mayDiscardFontChanges and
 * saveFonts add the save question and, when the session has no file name yet, the save dialog.
 */
#include "editor/FontFileCommands.h"

#include "core/FileNames.h"
#include "editor/DialogFolders.h"
#include "editor/UserDialogs.h"
#include "fonts/FontFile.h"
#include "session/CreditsSession.h"

#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace {

const QString kLastFontFileKey = QStringLiteral("schriften/datei");

} // namespace

FontFileCommands::FontFileCommands(CreditsSession &session, UserDialogs &dialogs, QWidget *window)
    : QObject(window), m_session(session), m_dialogs(dialogs), m_window(window)
{
}

void FontFileCommands::loadFonts(const QString &fileName)
{
    // If this throws, remember is not reached and the setting keeps the previous file.
    m_session.loadFonts(fileName);
    remember(fileName);
}

void FontFileCommands::openLastFontFile()
{
    const QString fileName = QSettings().value(kLastFontFileKey).toString();
    if (fileName.isEmpty())
        return;
    try {
        m_session.openFonts(fileName);
    } catch (...) {
        // Not offered again: the standard fonts are the start from now on.
        remember(QString());
        // Rethrown so that the caller still reports the failure.
        throw;
    }
}

void FontFileCommands::useStandardFonts()
{
    m_session.useStandardFonts();
    remember(QString());
}

void FontFileCommands::fontFileUsed(const QString &fileName, const FontSet &fonts)
{
    m_session.fontFileHolds(fileName, fonts);
    remember(fileName);
}

bool FontFileCommands::mayDiscardFontChanges()
{
    if (!m_session.fontsModified())
        return true;
    switch (m_dialogs.askSaveChanges(m_window, UserDialogs::Changes::Fonts)) {
    case UserDialogs::Answer::Yes:
        // Stays false when the save dialog is cancelled, so the changes are kept.
        return saveFonts();
    case UserDialogs::Answer::No:
        return true;
    case UserDialogs::Answer::Cancel:
        break;
    }
    return false;
}

bool FontFileCommands::saveFonts()
{
    QString fileName = m_session.fontFileName();
    if (fileName.isEmpty()) {
        UserDialogs::FileDialog dialog{tr("Schriften speichern"),
                                       tr("RBW Schriftarten-Datei (RBS) (*.rbs)"),
                                       QStringLiteral("rbs"),
                                       true,
                                       true,
                                       DialogFolders::startAt(QString())};
        // No name means the dialog was cancelled; nothing is saved or remembered.
        const std::optional<QString> name = m_dialogs.chooseFile(m_window, dialog);
        if (!name)
            return false;
        fileName = withDialogExtension(*name, FontFile::kExtension);
    }
    m_session.saveFonts(fileName);
    remember(fileName);
    return true;
}

void FontFileCommands::remember(const QString &fileName)
{
    // An empty name is stored as is, which clears the remembered file.
    QSettings().setValue(kLastFontFileKey,
                         fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath());
}
