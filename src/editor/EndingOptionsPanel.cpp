/*
 * Builds the ending's option widgets into the caller's form and turns their state into a
 * ScrollOptions on demand. Every spin box and combo box forwards its change as the single changed
 * signal, so a listener rereads options() rather than tracking widgets. The background and music
 * choices start with fixed entries, and setGameFiles replaces only what follows them with the
 * game's files. A chosen file that is still offered stays chosen. The label beside the speed is
 * recomputed from the speed spin box whenever it moves.
 */
#include "editor/EndingOptionsPanel.h"

#include "editor/PictureFormatNames.h"
#include "export/Blocks.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

#include <cmath>

namespace {

// The highest picture number any release shows; the game's own limit is checked with the game.
constexpr int kMaxPictureNumber = 1000;
// The entries of the background choice before the game's pictures.
constexpr int kBackgroundMap = 0;
constexpr int kBackgroundBlack = 1;
// The fixed background entries are the map and black, so the game's pictures start at this index.
constexpr int kFixedBackgrounds = 2;

// Value 0, the lowest, shows the special text in place of a number.
QSpinBox *pictureSpin(QWidget *parent, const char *name)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1StringView(name));
    spin->setRange(0, kMaxPictureNumber);
    spin->setSpecialValueText(EndingOptionsPanel::tr("automatisch"));
    return spin;
}

// Takes the limits and the start value in tenths of a second and shows seconds with one decimal,
// so 25 tenths shows as 2.5 s. The arrows move by half a second.
QDoubleSpinBox *secondsSpin(QWidget *parent, const char *name, int minTenths, int maxTenths,
                            int tenths)
{
    auto *spin = new QDoubleSpinBox(parent);
    spin->setObjectName(QLatin1StringView(name));
    spin->setDecimals(1);
    spin->setSingleStep(0.5);
    spin->setRange(minTenths / 10.0, maxTenths / 10.0);
    spin->setValue(tenths / 10.0);
    spin->setSuffix(EndingOptionsPanel::tr(" s"));
    return spin;
}

QComboBox *choice(QWidget *parent, const char *name, const QStringList &entries)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1StringView(name));
    box->addItems(entries);
    return box;
}

} // namespace

EndingOptionsPanel::EndingOptionsPanel(QFormLayout *form, QWidget *parent) : QObject(parent)
{
    m_speed = secondsSpin(parent, "speedSpin", ScrollOptions::kMinTenthsPerBlock,
                          ScrollOptions::kMaxTenthsPerBlock, ScrollOptions::kDefaultTenthsPerBlock);
    m_speed->setToolTip(tr("So lange braucht ein Block (400 Pixel) über den Bildschirm."));
    m_pixelSpeedLabel = new QLabel(parent);
    m_pixelSpeedLabel->setObjectName(QStringLiteral("pixelSpeedLabel"));
    auto *speed = new QHBoxLayout;
    speed->addWidget(m_speed);
    speed->addWidget(m_pixelSpeedLabel);
    speed->addStretch();
    m_first = pictureSpin(parent, "firstPictureSpin");
    m_second = pictureSpin(parent, "secondPictureSpin");
    m_background = pictureSpin(parent, "backgroundPictureSpin");
    auto *numbers = new QHBoxLayout;
    for (auto [label, spin] : {std::pair{tr("Blöcke:"), m_first}, std::pair{tr("und"), m_second},
                               std::pair{tr("Hintergrund:"), m_background}}) {
        numbers->addWidget(new QLabel(label, parent));
        numbers->addWidget(spin);
    }
    numbers->addStretch();
    m_numbersLabel = new QLabel(parent);
    m_numbersLabel->setObjectName(QStringLiteral("pictureNumbersLabel"));
    m_numbersLabel->setWordWrap(true);
    m_numbersLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Holds only the two fixed entries until setGameFiles adds the game's pictures.
    m_backgroundChoice =
        choice(parent, "backgroundChoice", {tr("die Karte (wie bisher)"), tr("Schwarz")});
    // Entry 0 keeps the running music, and the game's music files are appended after it.
    m_musicChoice = choice(parent, "musicChoice", {tr("die laufende Musik behalten")});
    // The range starts at 0, which shows the special text for no stop.
    m_hold = secondsSpin(parent, "holdSpin", 0, ScrollOptions::kMaxHoldTenths, 0);
    m_hold->setSpecialValueText(tr("nicht anhalten"));
    m_lastBlockChoice = choice(parent, "lastBlockChoice",
                               {tr("danach hinauslaufen lassen"), tr("danach stehen lassen")});
    auto *lastBlock = new QHBoxLayout;
    lastBlock->addWidget(m_hold);
    lastBlock->addWidget(m_lastBlockChoice);
    lastBlock->addStretch();
    m_endChoice = choice(parent, "endChoice",
                         {tr("zurück zum Aufrufer"), tr("zum Titelbild"), tr("Game Over")});
    m_formatChoice = choice(parent, "formatChoice", PictureFormatNames::names());

    form->addRow(tr("Zeit je Block:"), speed);
    form->addRow(tr("Bildnummern:"), numbers);
    form->addRow(QString(), m_numbersLabel);
    form->addRow(tr("Hintergrund:"), m_backgroundChoice);
    form->addRow(tr("Musik:"), m_musicChoice);
    form->addRow(tr("Letzten Block in der Mitte anhalten:"), lastBlock);
    form->addRow(tr("Danach:"), m_endChoice);
    form->addRow(tr("Bildformat:"), m_formatChoice);

    for (QSpinBox *spin : {m_first, m_second, m_background})
        connect(spin, &QSpinBox::valueChanged, this, &EndingOptionsPanel::changed);
    for (QDoubleSpinBox *spin : {m_speed, m_hold})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &EndingOptionsPanel::changed);
    connect(m_speed, &QDoubleSpinBox::valueChanged, this, &EndingOptionsPanel::showPixelSpeed);
    // Filled once here, since the connection above fires only on later changes.
    showPixelSpeed();
    for (QComboBox *box :
         {m_backgroundChoice, m_musicChoice, m_lastBlockChoice, m_endChoice, m_formatChoice})
        connect(box, &QComboBox::currentIndexChanged, this, &EndingOptionsPanel::changed);
}

void EndingOptionsPanel::showPixelSpeed()
{
    // Block height divided by seconds per block: if the block height is 400, 2.0 s shows 200.0,
    // formatted in the user's locale.
    m_pixelSpeedLabel->setText(
        tr("= %1 Pixel je Sekunde")
            .arg(QLocale().toString(kBlockHeight / m_speed->value(), 'f', 1)));
}

ScrollOptions EndingOptionsPanel::options() const
{
    ScrollOptions options;
    // Rounded back to whole tenths, so 2.5 s becomes 25, and float error such as 2.4999 still
    // gives 25.
    options.tenthsPerBlock = int(std::lround(m_speed->value() * 10));
    options.firstPicture = m_first->value();
    options.secondPicture = m_second->value();
    options.backgroundPicture = m_background->value();
    // Index 0 is the map and 1 is black. Any later index is a game picture, named by the entry's
    // text.
    const int background = m_backgroundChoice->currentIndex();
    options.background = background == kBackgroundMap     ? ScrollOptions::Background::Map
                         : background == kBackgroundBlack ? ScrollOptions::Background::Black
                                                          : ScrollOptions::Background::Picture;
    if (options.background == ScrollOptions::Background::Picture)
        options.backgroundName = m_backgroundChoice->currentText();
    // Only an appended game file sets music; the first entry leaves it unset.
    if (m_musicChoice->currentIndex() > 0)
        options.music = m_musicChoice->currentText();
    options.holdTenths = int(std::lround(m_hold->value() * 10));
    options.lastBlockStays = m_lastBlockChoice->currentIndex() == 1;
    // Relies on the end entries being listed in the order of ScrollOptions::Ending's values.
    options.ending = static_cast<ScrollOptions::Ending>(m_endChoice->currentIndex());
    options.format = PictureFormatNames::format(m_formatChoice->currentIndex());
    return options;
}

void EndingOptionsPanel::setGameFiles(const QStringList &pictures, const QStringList &music)
{
    offer(m_backgroundChoice, kFixedBackgrounds, pictures);
    offer(m_musicChoice, 1, music);
}

void EndingOptionsPanel::offer(QComboBox *choice, int fixedEntries, const QStringList &names)
{
    // Remembers a game file by its name and a fixed entry by its index, because game entries may
    // move or vanish in the new list.
    const int index = choice->currentIndex();
    const QString chosen = index >= fixedEntries ? choice->currentText() : QString();
    // Held until the end of the function, so neither the rebuild nor the restored index emits
    // currentIndexChanged, and changed is not sent.
    const QSignalBlocker blocker(choice);
    while (choice->count() > fixedEntries)
        choice->removeItem(fixedEntries);
    choice->addItems(names);
    // A file of the game that is gone falls back to the first entry.
    choice->setCurrentIndex(chosen.isEmpty() ? index : std::max(0, choice->findText(chosen)));
}
