/*
 * Builds the settings dialog from two line edits, a wrapping hint and an OK/Cancel/Standard button
 * row, then fills the edits from the settings passed in. The Standard button refills both edits
 * with a default-constructed CreditsSettings and leaves the dialog open. Nothing leaves the dialog
 * until a caller reads settings(), which rebuilds a CreditsSettings from the edits' current text.
 */
#include "editor/CreditsSettingsDialog.h"

#include "editor/TextLengthLimit.h"
#include "editor/WindowFont.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CreditsSettingsDialog::CreditsSettingsDialog(const CreditsSettings &settings, QWidget *parent)
    : QDialog(parent), m_splitWordEdit(new QLineEdit(this)), m_footerEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("creditsSettingsDialog"));
    setWindowTitle(tr("Abspann-Einstellungen"));
    setFont(windowFont());

    m_splitWordEdit->setObjectName(QStringLiteral("splitWordEdit"));
    m_footerEdit->setObjectName(QStringLiteral("footerEdit"));
    // Only the footer edit gets liftTextLengthLimit; the split-word edit keeps QLineEdit's own
    // limit.
    liftTextLengthLimit(m_footerEdit);
    auto *form = new QFormLayout;
    form->addRow(tr("Trennwort zwischen Name und Rolle:"), m_splitWordEdit);
    form->addRow(tr("Fußzeile (leer: keine):"), m_footerEdit);
    auto *hint = new QLabel(tr("Ein Eintrag wird nur am ganzen Wort geteilt, etwa „Anna als "
                               "Grafik“; die Einstellungen werden nur in .rbu-Dateien "
                               "gespeichert."),
                            this);
    hint->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    QPushButton *defaults = buttons->button(QDialogButtonBox::RestoreDefaults);
    defaults->setObjectName(QStringLiteral("defaultsButton"));
    defaults->setText(tr("Standard"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Standard only resets the boxes; it neither accepts nor closes, so Cancel afterwards still
    // leaves the caller's settings as they were.
    connect(defaults, &QPushButton::clicked, this, [this] { fill(CreditsSettings()); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    setMinimumWidth(400);
    // Filled last, so that both edits exist and belong to the dialog before they are given text.
    fill(settings);
}

CreditsSettings CreditsSettingsDialog::settings() const
{
    // The footer is returned exactly as typed, blanks included; only the split word is trimmed.
    return {m_splitWordEdit->text().trimmed(), m_footerEdit->text()};
}

void CreditsSettingsDialog::fill(const CreditsSettings &settings)
{
    m_splitWordEdit->setText(settings.splitWord);
    m_footerEdit->setText(settings.footer);
}
