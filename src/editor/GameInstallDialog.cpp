/*
 * Builds the dialog that collects a game folder, an event name, a picture base name and the ending
 * options, and keeps a live report beside each field. Editing the folder reads the game again into
 * m_game, or its error text into m_gameRefusal. Editing the names or options only reruns
 * updateCheck. updateCheck asks the read game to check installation() and either shows the result
 * through showCheck or routes the error text to the label that refusedField blames. Schreiben is
 * enabled only while m_check holds a result, and fitMessages grows the dialog after each update so
 * wrapped messages stay visible.
 */
#include "editor/GameInstallDialog.h"

#include "core/Errors.h"
#include "editor/EndingOptionsPanel.h"
#include "editor/ScrollPreviewWindow.h"
#include "editor/UserDialogs.h"
#include "export/Blocks.h"
#include "export/EndingCommands.h"
#include "game/GameCodePage.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An existing id means an event of the chosen name is already there; otherwise the check's eventId
// is the number the new event gets.
QString eventDescription(const InstallationCheck &check)
{
    if (check.existingEventId)
        return QCoreApplication::translate("GameInstallDialog",
                                           "ersetzt das gemeinsame Ereignis %1 mit diesem Namen")
            .arg(*check.existingEventId);
    return QCoreApplication::translate("GameInstallDialog",
                                       "wird neu angelegt als gemeinsames Ereignis %1")
        .arg(check.eventId);
}

QString picturesDescription(const CreditsInstallation &credits, const QStringList &existing)
{
    // Built with an empty folder only to get the file names the pictures would have.
    const PictureSet pictures(QString(), credits.pictureBase, credits.blockCount,
                              credits.options.format);
    const QStringList files = pictures.fileNames();
    // Exactly one file is named alone; more give the count with the first and last name.
    QString text = files.size() == 1 ? GameInstallDialog::tr("1 Bild: %1").arg(files.first())
                                     : GameInstallDialog::tr("%1 Bilder: %2 bis %3")
                                           .arg(files.size())
                                           .arg(files.first(), files.last());
    // existing comes from the check, so this counts how many of these names the game already
    // holds.
    if (!existing.isEmpty())
        text += GameInstallDialog::tr("\n%1 davon gibt es schon im Spiel; sie werden ersetzt.")
                    .arg(existing.size());
    return text;
}

// The game's own use of the chosen numbers with free ones to take instead, and the warnings of
// numbers only some releases show.
QString numbersDescription(const InstallationCheck &check)
{
    QStringList lines;
    for (const PictureInUse &use : check.picturesInUse) {
        // At most three places are listed; with five places, three are shown and "2 weitere"
        // closes the list.
        QStringList places = use.places.mid(0, 3);
        if (use.places.size() > places.size())
            places << GameInstallDialog::tr("%1 weitere").arg(use.places.size() - places.size());
        lines << GameInstallDialog::tr("Bild %1 benutzt das Spiel schon: %2")
                     .arg(use.number)
                     .arg(places.join(QStringLiteral(", ")));
    }
    if (!check.picturesInUse.empty()) {
        QStringList free;
        for (int number : check.freePictures)
            free << QString::number(number);
        lines << (free.isEmpty()
                      ? GameInstallDialog::tr("Frei ist keine Bildnummer, die diese Version zeigt.")
                      : GameInstallDialog::tr("Frei sind zum Beispiel: %1")
                            .arg(free.join(QStringLiteral(", "))));
    }
    // Warnings are always added, so the all-clear line below appears only when no number is in use
    // and there are no warnings.
    lines << check.warnings;
    if (lines.isEmpty()) {
        QString used = GameInstallDialog::tr("Bilder %1 und %2")
                           .arg(check.pictures.first)
                           .arg(check.pictures.second);
        if (check.pictures.background)
            used += GameInstallDialog::tr(", Hintergrund %1").arg(*check.pictures.background);
        lines << GameInstallDialog::tr("%1: im Spiel sonst nicht benutzt").arg(used);
    }
    return lines.join(QLatin1Char('\n'));
}

// The field whose value the game refuses, so that the reason is shown beside it.
enum class Field { Game, Event, Pictures, Numbers };

// Runs the field checks in a fixed order and blames the first that fails. The order is: an empty
// or unencodable event name, then a refused or unencodable picture base name, then the picture
// numbers of the options. When all of these pass, the game itself is blamed. An empty event name
// gives Event even if the base name is bad too.
Field refusedField(const CreditsInstallation &credits)
{
    // Turns a check that throws AbspannwerkError into true; other exceptions are not caught here.
    const auto refuses = [](const std::function<void()> &check) {
        try {
            check();
        } catch (const AbspannwerkError &) {
            return true;
        }
        return false;
    };
    if (credits.eventName.isEmpty() ||
        refuses([&credits] { GameCodePage::encode(credits.eventName, QString()); }))
        return Field::Event;
    if (PictureSet::baseNameRefusal(credits.pictureBase) ||
        refuses([&credits] { GameCodePage::encode(credits.pictureBase, QString()); }))
        return Field::Pictures;
    if (refuses([&credits] { EndingCommands::pictures(credits.options); }))
        return Field::Numbers;
    return Field::Game;
}

} // namespace

GameInstallDialog::GameInstallDialog(UserDialogs &dialogs, const CreditsInstallation &proposal,
                                     BlockSource blocks, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_blockCount(proposal.blockCount),
      m_blocks(std::move(blocks))
{
    setObjectName(QStringLiteral("gameInstallDialog"));
    setWindowTitle(tr("Ins Spiel schreiben"));
    createControls();
    m_gameFolderEdit->setText(QDir::toNativeSeparators(proposal.gameFolder));
    m_eventNameEdit->setText(proposal.eventName);
    m_pictureBaseEdit->setText(proposal.pictureBase);
    // The texts were set before these connections exist, so filling in the proposal triggers
    // nothing; the readGame call below does the one first read. Only the folder reads the game
    // again, while the names and options just recheck against the game already read.
    connect(m_gameFolderEdit, &QLineEdit::textChanged, this, &GameInstallDialog::readGame);
    for (QLineEdit *edit : {m_eventNameEdit, m_pictureBaseEdit})
        connect(edit, &QLineEdit::textChanged, this, &GameInstallDialog::updateCheck);
    connect(m_options, &EndingOptionsPanel::changed, this, &GameInstallDialog::updateCheck);
    readGame();
}

void GameInstallDialog::playCredits()
{
    const ScrollOptions options = m_options->options();
    QImage background;
    // The game's picture is used only for a picture background with a game read; otherwise
    // background stays a null image.
    if (options.background == ScrollOptions::Background::Picture && m_game)
        background = QImage(m_game->pictureFile(options.backgroundName));
    try {
        ScrollPreviewWindow window(m_blocks, m_blockCount, options, background, this);
        window.exec();
    } catch (const AbspannwerkError &error) {
        // Numbers the ending cannot use; the reason stands beside them already.
        m_dialogs.showMessage(this, userMessage(error));
    }
}

void GameInstallDialog::createControls()
{
    m_gameFolderEdit = new QLineEdit(this);
    m_gameFolderEdit->setObjectName(QStringLiteral("gameFolderEdit"));
    m_gameFolderEdit->setMinimumWidth(320);
    m_browseButton = new QPushButton(tr("Durchsuchen..."), this);
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    // Not auto-default, so giving it focus does not make it the button Enter presses.
    m_browseButton->setAutoDefault(false);
    connect(m_browseButton, &QPushButton::clicked, this, &GameInstallDialog::browse);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_gameFolderEdit);
    folderRow->addWidget(m_browseButton);

    const auto makeLabel = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1StringView(name));
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        return label;
    };
    m_engineLabel = makeLabel("engineLabel");
    m_eventNameEdit = new QLineEdit(this);
    m_eventNameEdit->setObjectName(QStringLiteral("eventNameEdit"));
    m_eventLabel = makeLabel("eventLabel");
    m_pictureBaseEdit = new QLineEdit(this);
    m_pictureBaseEdit->setObjectName(QStringLiteral("pictureBaseEdit"));
    m_picturesLabel = makeLabel("picturesLabel");

    auto *form = new QFormLayout;
    // Messages of several lines get the room they need beneath their field.
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(tr("Spielordner:"), folderRow);
    // Rows with an empty label put each message label directly under the field it reports on.
    form->addRow(QString(), m_engineLabel);
    form->addRow(tr("Gemeinsames Ereignis:"), m_eventNameEdit);
    form->addRow(QString(), m_eventLabel);
    form->addRow(tr("Bildname:"), m_pictureBaseEdit);
    form->addRow(QString(), m_picturesLabel);
    m_options = new EndingOptionsPanel(form, this);

    auto *buttons = new QDialogButtonBox(this);
    m_writeButton = buttons->addButton(tr("Schreiben"), QDialogButtonBox::AcceptRole);
    m_writeButton->setObjectName(QStringLiteral("writeButton"));
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    QPushButton *play = buttons->addButton(tr("Abspielen..."), QDialogButtonBox::ActionRole);
    play->setObjectName(QStringLiteral("playButton"));
    play->setAutoDefault(false);
    connect(play, &QPushButton::clicked, this, &GameInstallDialog::playCredits);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    setMinimumWidth(620);
}

CreditsInstallation GameInstallDialog::installation() const
{
    CreditsInstallation installation;
    // Only the folder is trimmed and turned back to forward slashes; the names go to the checks
    // exactly as typed, so a stray space counts.
    installation.gameFolder = QDir::fromNativeSeparators(m_gameFolderEdit->text().trimmed());
    installation.eventName = m_eventNameEdit->text();
    installation.pictureBase = m_pictureBaseEdit->text();
    installation.blockCount = m_blockCount;
    installation.options = m_options->options();
    return installation;
}

void GameInstallDialog::browse()
{
    // A cancelled choice leaves the field as it was; a chosen folder sets the text, which fires
    // readGame through textChanged.
    if (const std::optional<QString> folder =
            m_dialogs.chooseFolder(this, tr("Ordner des Spiels wählen (mit RPG_RT.ldb)")))
        m_gameFolderEdit->setText(QDir::toNativeSeparators(*folder));
}

void GameInstallDialog::readGame()
{
    // Both are cleared first, so a game or error text from the previous folder never outlives a
    // change.
    m_game.reset();
    m_gameRefusal.clear();
    const QString folder = installation().gameFolder;
    // An empty folder is not tried; updateCheck then asks for one.
    if (!folder.isEmpty()) {
        try {
            // If construction throws, the optional stays empty and the error text is kept for the
            // engine label.
            m_game.emplace(folder);
        } catch (const AbspannwerkError &error) {
            m_gameRefusal = userMessage(error);
        }
    }
    // Without a game, the panel gets empty picture and music lists.
    m_options->setGameFiles(m_game ? m_game->pictureNames() : QStringList(),
                            m_game ? m_game->musicNames() : QStringList());
    updateCheck();
}

void GameInstallDialog::updateCheck()
{
    // The previous check and every label are cleared first, so a message aimed at one field does
    // not linger when another field is blamed.
    m_check.reset();
    for (QLabel *label : {m_engineLabel, m_eventLabel, m_picturesLabel, m_options->numbersLabel()})
        label->clear();
    const CreditsInstallation wanted = installation();
    if (wanted.gameFolder.isEmpty()) {
        m_engineLabel->setText(tr("Bitte den Ordner des Spiels wählen, in dem die Datei "
                                  "RPG_RT.ldb liegt."));
    } else if (!m_game) {
        m_engineLabel->setText(m_gameRefusal);
    } else {
        // A game that cannot take the credits is said beside the field at fault, not in a box
        // per keystroke.
        m_engineLabel->setText(gameEngineTitle(m_game->engine()));
        try {
            m_check = m_game->check(wanted);
            showCheck(*m_check);
        } catch (const AbspannwerkError &error) {
            // The refusal text goes to the label of the first field refusedField finds at fault.
            labelOf(int(refusedField(wanted)))->setText(userMessage(error));
        }
    }
    // installIntoGame relies on check() as well, so the two agree on when writing is possible.
    m_writeButton->setEnabled(m_check.has_value());
    fitMessages();
}

// A message of several lines makes the dialog taller rather than being cut off; the labels
// wrap at the width the dialog has.
void GameInstallDialog::fitMessages()
{
    // Activated first, so the height is computed with the label texts just set.
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    // The minimum follows the messages, and the window is resized only when it is shorter than
    // needed, never shrunk.
    setMinimumHeight(needed);
    if (height() < needed)
        resize(width(), needed);
}

QLabel *GameInstallDialog::labelOf(int field) const
{
    // Game, and any value outside the enum, fall through to the engine label.
    switch (static_cast<Field>(field)) {
    case Field::Event:
        return m_eventLabel;
    case Field::Pictures:
        return m_picturesLabel;
    case Field::Numbers:
        return m_options->numbersLabel();
    case Field::Game:
        break;
    }
    return m_engineLabel;
}

void GameInstallDialog::showCheck(const InstallationCheck &check)
{
    m_eventLabel->setText(eventDescription(check));
    // Builds the picture names from installation() afresh, and the existing pictures come from the
    // check.
    m_picturesLabel->setText(picturesDescription(installation(), check.existingPictures));
    m_options->numbersLabel()->setText(numbersDescription(check));
}
