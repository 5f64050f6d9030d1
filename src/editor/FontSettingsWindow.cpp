#include "editor/FontSettingsWindow.h"

#include "editor/FontChoiceDialog.h"
#include "editor/FontPreview.h"
#include "editor/GradientStrip.h"
#include "editor/KeyDownFilter.h"
#include "editor/WindowFont.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize kClientSize(441, 344);
constexpr int kFrameStrips = 32;

} // namespace

TForm3::TForm3(UserDialogs &dialogs, ShowHelp showHelp, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_showHelp(std::move(showHelp)),
      m_chooseFont(&FontChoiceDialog::choose),
      m_button1(new QPushButton(QStringLiteral("OK"), this)),
      m_button2(new QPushButton(QStringLiteral("Abbrechen"), this)),
      m_button3(new QPushButton(QStringLiteral("Sichern"), this)),
      m_button4(new QPushButton(QStringLiteral("Laden"), this)),
      m_rmf(new QCheckBox(QStringLiteral("RPG-Maker 2000 - Schriftart"), this)),
      m_keyDown(new KeyDownFilter([this](int key) { FormKeyDown(key); }, this))
{
    setObjectName(QStringLiteral("Form3"));
    // The toolkit's title bar takes the three parts of the original's coloured caption.
    setWindowTitle(QStringLiteral("RPG-Maker 2000 - Rollbild - Schriftarten"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    setFixedSize(kClientSize);

    // Made in this order so that the frames lie beneath the previews and the flat buttons
    // above both; the row of buttons at the bottom overlaps none of them.
    createFrames();
    createPreviews();
    createColorButtons();
    createButtons();
    m_keyDown->watch(this);
    m_button1->setFocus();
}

FontPreview *TForm3::preview(int number) const
{
    return findChild<FontPreview *>(QStringLiteral("Image%1").arg(number));
}

void TForm3::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm3::FormShow()
{
    if (FramesPending) {
        const QColor background = palette().color(QPalette::Window);
        for (int number = 1; number <= kFrameStrips; ++number)
            findChild<GradientStrip *>(QStringLiteral("Verlauf%1").arg(number))
                ->setEndColor(background);
        FramesPending = false;
    }
    redrawPreviews();
    BackupFonts = m_fonts;
}

void TForm3::redrawPreviews()
{
    PreviewOnly = true;
    SRColorButton1Click();
    SRColorButton2Click();
    SRColorButton3Click();
    SRColorButton4Click();
    PreviewOnly = false;
}

void TForm3::colorButtonClick(int number)
{
    CreditsFont &font = m_fonts.font(number);
    if (!PreviewOnly) {
        const std::optional<CreditsFont> chosen = m_chooseFont(this, font);
        if (!chosen)
            return;
        font = *chosen;
    }
    preview(number)->draw(font);
}

void TForm3::Button1Click()
{
    accept();
}

void TForm3::Button2Click()
{
    // The previews show the restored fonts at the next opening.
    m_fonts = BackupFonts;
    reject();
}

void TForm3::RMFClick()
{
    // The pitch only travels with the fonts; the font file does not keep it.
    const FontPitch pitch = m_rmf->isChecked() ? FontPitch::Fixed : FontPitch::Default;
    for (int number = 1; number <= FontSet::kCount; ++number)
        m_fonts.font(number).pitch = pitch;
    redrawPreviews();
}

void TForm3::FormKeyDown(int key)
{
    if (key == Qt::Key_F1)
        m_showHelp();
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    // Esc works as a click on "Abbrechen"; the close box rejects without restoring.
    if (event->matches(QKeySequence::Cancel)) {
        m_button2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm3::FormClose()
{
    m_button1->setFocus();
}

void TForm3::done(int result)
{
    FormClose();
    QDialog::done(result);
}
