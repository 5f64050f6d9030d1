/*
 * Edits a copy of one CreditsFont through face, style, size, effect and colour controls. Every
 * control change calls showSample, which rebuilds the font with chosenFont and redraws the
 * preview, so the sample shows what choose would return. chosenFont starts from the font passed in
 * and overwrites only the offered fields. The colour lives in m_color rather than in a widget and
 * changes only through setColor.
 */
#include "editor/FontChoiceDialog.h"

#include "editor/FontPreview.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The styles in the order of the combo box: bit 0 is italic, bit 1 bold.
const char *const kStyleNames[] = {QT_TRANSLATE_NOOP("FontChoiceDialog", "Standard"),
                                   QT_TRANSLATE_NOOP("FontChoiceDialog", "Kursiv"),
                                   QT_TRANSLATE_NOOP("FontChoiceDialog", "Fett"),
                                   QT_TRANSLATE_NOOP("FontChoiceDialog", "Fett Kursiv")};
// Bits of the style combo's index, so index 3 is bold italic; this relies on kStyleNames being in
// this order.
constexpr int kItalicBit = 1;
constexpr int kBoldBit = 2;
// The upper end of the size spin box, whose range runs from 1 to this.
constexpr int kMaxSize = 999;
constexpr QSize kSampleSize(300, 100);
constexpr QSize kSwatchSize(24, 12);

// The label's mnemonic moves the focus to the buddy widget.
QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

FontChoiceDialog::FontChoiceDialog(const CreditsFont &font, QWidget *parent)
    : QDialog(parent), m_font(font), m_face(new QFontComboBox), m_style(new QComboBox),
      m_size(new QSpinBox), m_strikeOut(new QCheckBox(tr("&Durchgestrichen"))),
      m_underline(new QCheckBox(tr("&Unterstrichen"))),
      m_colorButton(new QPushButton(tr("&Farbe..."))),
      m_sample(new FontPreview(kSampleSize, tr("AaBbYyZz"), SampleAlignment::Centre))
{
    setObjectName(QStringLiteral("fontChoiceDialog"));
    setWindowTitle(tr("Schriftart"));
    // The controls get their items and range before setControls runs, because setControls needs
    // the four style entries and its size is clamped to the spin box's range.
    createControls();
    setControls(font);
    // Drawn once more after all controls are set.
    showSample();
}

void FontChoiceDialog::createControls()
{
    m_face->setObjectName(QStringLiteral("face"));
    m_style->setObjectName(QStringLiteral("style"));
    // Translated at run time from the marked names, in the order the bits expect.
    for (const char *style : kStyleNames)
        m_style->addItem(tr(style));
    m_size->setObjectName(QStringLiteral("size"));
    m_size->setRange(1, kMaxSize);
    m_strikeOut->setObjectName(QStringLiteral("strikeOut"));
    m_underline->setObjectName(QStringLiteral("underline"));
    m_colorButton->setObjectName(QStringLiteral("colorButton"));
    m_sample->setObjectName(QStringLiteral("sample"));

    auto *choice = new QGridLayout;
    choice->addWidget(buddyLabel(tr("Schrift&art:"), m_face), 0, 0);
    choice->addWidget(buddyLabel(tr("Schrifts&chnitt:"), m_style), 0, 1);
    choice->addWidget(buddyLabel(tr("&Schriftgrad:"), m_size), 0, 2);
    choice->addWidget(m_face, 1, 0);
    choice->addWidget(m_style, 1, 1);
    choice->addWidget(m_size, 1, 2);
    choice->setColumnStretch(0, 1);

    auto *effects = new QGroupBox(tr("Darstellung"));
    auto *effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(m_strikeOut);
    effectsLayout->addWidget(m_underline);
    effectsLayout->addWidget(m_colorButton);
    effectsLayout->addStretch();

    auto *sample = new QGroupBox(tr("Beispiel"));
    (new QVBoxLayout(sample))->addWidget(m_sample);

    auto *lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(sample, 1);

    // The button texts are set explicitly, so they do not depend on the toolkit's own labels.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(lower);
    layout->addWidget(buttons);

    // Follows the edit text, not the list's current font, so a typed face name is previewed as
    // well.
    connect(m_face, &QComboBox::editTextChanged, this, &FontChoiceDialog::showSample);
    connect(m_style, &QComboBox::currentIndexChanged, this, &FontChoiceDialog::showSample);
    connect(m_size, &QSpinBox::valueChanged, this, &FontChoiceDialog::showSample);
    connect(m_strikeOut, &QCheckBox::toggled, this, &FontChoiceDialog::showSample);
    connect(m_underline, &QCheckBox::toggled, this, &FontChoiceDialog::showSample);
    connect(m_colorButton, &QPushButton::clicked, this, &FontChoiceDialog::chooseColor);
}

void FontChoiceDialog::setControls(const CreditsFont &font)
{
    m_face->setCurrentFont(QFont(font.name));
    // The list may know the face only under the name of a substitute; the font keeps its own.
    m_face->setEditText(font.name);
    // Italic adds 1 and bold adds 2, so a bold, non-italic font selects index 2.
    m_style->setCurrentIndex((font.italic ? kItalicBit : 0) | (font.bold ? kBoldBit : 0));
    m_size->setValue(font.size());
    m_strikeOut->setChecked(font.strikeOut);
    m_underline->setChecked(font.underline);
    setColor(font.color);
}

CreditsFont FontChoiceDialog::chosenFont() const
{
    CreditsFont font = m_font;
    // Uses the edit text, which setControls set to the font's own name, rather than the list's
    // font family.
    font.name = m_face->currentText();
    font.italic = (m_style->currentIndex() & kItalicBit) != 0;
    font.bold = (m_style->currentIndex() & kBoldBit) != 0;
    // An untouched size keeps the font's exact height.
    if (m_size->value() != m_font.size())
        font.setSize(m_size->value());
    font.strikeOut = m_strikeOut->isChecked();
    font.underline = m_underline->isChecked();
    font.color = m_color;
    return font;
}

void FontChoiceDialog::chooseColor()
{
    // Starts at the current colour; cancelling leaves the colour as it was.
    QColorDialog dialog(m_color, this);
    dialog.setWindowTitle(tr("Farbe"));
    if (dialog.exec() == QDialog::Accepted)
        setColor(dialog.selectedColor());
}

void FontChoiceDialog::setColor(const QColor &color)
{
    // The font file keeps plain red, green and blue.
    m_color = color.toRgb();
    // Alpha is forced to full, so a translucent pick from the colour dialog is stored opaque.
    m_color.setAlpha(255);
    // A small filled pixmap on the button shows the colour.
    QPixmap swatch(kSwatchSize);
    swatch.fill(m_color);
    m_colorButton->setIcon(swatch);
    m_colorButton->setIconSize(kSwatchSize);
    showSample();
}

void FontChoiceDialog::showSample()
{
    m_sample->draw(chosenFont());
}

std::optional<CreditsFont> FontChoiceDialog::choose(QWidget *parent, const CreditsFont &font)
{
    // Modal on the stack; the result is read before the dialog is destroyed on return.
    FontChoiceDialog dialog(font, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenFont();
}
