// "Sichern" and "Laden" of the font settings window: the four fonts through the font file,
// also from a font file dropped on the window.

#include "editor/FontSettingsWindow.h"

#include "core/FileNames.h"
#include "editor/DialogFolders.h"
#include "editor/FileDropFilter.h"
#include "editor/HandlerGuard.h"
#include "editor/UserDialogs.h"
#include "fonts/FontFile.h"

namespace {

const QString kFontSuffix = QStringLiteral("rbs");

} // namespace

void FontSettingsWindow::saveFontFile()
{
    UserDialogs::FileDialog dialog{tr("Schriften speichern"),
                                   tr("RBW Schriftarten-Datei (RBS) (*.rbs)"), kFontSuffix, true};
    dialog.askBeforeReplacing = false;
    dialog.start = DialogFolders::startAt(QString());
    const std::optional<QString> name = m_dialogs.chooseFile(this, dialog);
    if (!name)
        return;
    const QString fileName = withDialogExtension(*name, FontFile::kExtension);
    FontFile::save(m_fonts, fileName);
    DialogFolders::rememberFile(fileName);
    emit fontFileUsed(fileName, m_fonts);
}

void FontSettingsWindow::loadFontFile()
{
    const std::optional<QString> name =
        m_dialogs.chooseFile(this, {tr("Schriften laden"), tr("RBW Schriftarten-Datei (*.rbs)"),
                                    kFontSuffix, false, true, DialogFolders::startAt(QString())});
    if (!name)
        return;
    loadFontFile(*name);
    DialogFolders::rememberFile(*name);
}

void FontSettingsWindow::loadFontFile(const QString &fileName)
{
    // Each record shows at once; the backup stays, so "Abbrechen" still undoes the loading.
    FontFile::load(fileName, m_fonts, [this](int) { redrawPreviews(); });
    emit fontFileUsed(fileName, m_fonts);
}

void FontSettingsWindow::acceptDroppedFontFiles()
{
    auto *drop = new FileDropFilter(
        {FontFile::kExtension},
        [this](const QString &fileName) {
            runHandler(m_dialogs, this, [this, &fileName] { loadFontFile(fileName); });
        },
        this);
    drop->watch(this);
}
