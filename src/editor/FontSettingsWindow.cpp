#include "editor/FontSettingsWindow.h"

#include "editor/FontChoiceDialog.h"
#include "editor/FontPreview.h"
#include "editor/GradientStrip.h"
#include "editor/WindowFont.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize kClientSize(441, 344);
constexpr int kFrameStrips = 32;

} // namespace

FontSettingsWindow::FontSettingsWindow(UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_chooseFont(&FontChoiceDialog::choose),
      m_okButton(new QPushButton(tr("OK"), this)),
      m_cancelButton(new QPushButton(tr("Abbrechen"), this)),
      m_saveButton(new QPushButton(tr("Sichern"), this)),
      m_loadButton(new QPushButton(tr("Laden"), this)),
      m_fixedPitchCheck(new QCheckBox(tr("RPG-Maker 2000 - Schriftart"), this))
{
    setObjectName(QStringLiteral("fontSettingsWindow"));
    // The toolkit's title bar takes the three parts of the original's coloured caption.
    setWindowTitle(tr("RPG-Maker 2000 - Rollbild - Schriftarten"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    setFixedSize(kClientSize);

    // Made in this order so that the frames lie beneath the previews and the flat buttons
    // above both; the row of buttons at the bottom overlaps none of them.
    createFrames();
    createPreviews();
    createFontButtons();
    createButtons();
    acceptDroppedFontFiles();
    m_okButton->setFocus();
}

FontPreview *FontSettingsWindow::preview(int number) const
{
    return findChild<FontPreview *>(QStringLiteral("fontPreview%1").arg(number));
}

void FontSettingsWindow::showEvent(QShowEvent *event)
{
    prepareOpening();
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void FontSettingsWindow::prepareOpening()
{
    if (m_framesPending) {
        const QColor background = palette().color(QPalette::Window);
        for (int number = 1; number <= kFrameStrips; ++number)
            findChild<GradientStrip *>(QStringLiteral("frameStrip%1").arg(number))
                ->setEndColor(background);
        m_framesPending = false;
    }
    redrawPreviews();
    m_fontsAtOpening = m_fonts;
}

void FontSettingsWindow::redrawPreviews()
{
    m_previewOnly = true;
    changeFont(1);
    changeFont(2);
    changeFont(3);
    changeFont(4);
    m_previewOnly = false;
}

void FontSettingsWindow::changeFont(int number)
{
    CreditsFont &font = m_fonts.font(number);
    if (!m_previewOnly) {
        const std::optional<CreditsFont> chosen = m_chooseFont(this, font);
        if (!chosen)
            return;
        font = *chosen;
    }
    preview(number)->draw(font);
}

void FontSettingsWindow::keepFonts()
{
    accept();
}

void FontSettingsWindow::restoreFonts()
{
    // The previews show the restored fonts at the next opening.
    m_fonts = m_fontsAtOpening;
    reject();
}

void FontSettingsWindow::applyFixedPitch()
{
    // The pitch only travels with the fonts; the font file does not keep it.
    const FontPitch pitch = m_fixedPitchCheck->isChecked() ? FontPitch::Fixed : FontPitch::Default;
    for (int number = 1; number <= FontSet::kCount; ++number)
        m_fonts.font(number).pitch = pitch;
    redrawPreviews();
}

void FontSettingsWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc works as a click on "Abbrechen"; the close box rejects without restoring.
    if (event->matches(QKeySequence::Cancel)) {
        m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FontSettingsWindow::focusOkButton()
{
    m_okButton->setFocus();
}

void FontSettingsWindow::done(int result)
{
    focusOkButton();
    QDialog::done(result);
}
