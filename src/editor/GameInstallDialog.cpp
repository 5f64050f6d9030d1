#include "editor/GameInstallDialog.h"

#include "core/Errors.h"
#include "editor/UserDialogs.h"
#include "export/Blocks.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString engineDescription(GameEngine engine)
{
    switch (engine) {
    case GameEngine::Rpg2000:
        return QCoreApplication::translate("GameInstallDialog", "RPG Maker 2000");
    case GameEngine::Rpg2003:
        return QCoreApplication::translate("GameInstallDialog", "RPG Maker 2003");
    case GameEngine::Rpg2003Layout112:
        return QCoreApplication::translate("GameInstallDialog", "RPG Maker 2003 (Version 1.12)");
    }
    return QString();
}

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

QString picturesDescription(const QString &base, int blockCount, const QStringList &existing)
{
    QString text =
        blockCount == 1
            ? QCoreApplication::translate("GameInstallDialog", "1 Bild: %1.bmp")
                  .arg(blockPictureName(base, 1))
            : QCoreApplication::translate("GameInstallDialog", "%1 Bilder: %2.bmp bis %3.bmp")
                  .arg(blockCount)
                  .arg(blockPictureName(base, 1), blockPictureName(base, blockCount));
    if (!existing.isEmpty())
        text += QCoreApplication::translate(
                    "GameInstallDialog", "\n%1 davon gibt es schon im Spiel; sie werden ersetzt.")
                    .arg(existing.size());
    return text;
}

} // namespace

GameInstallDialog::GameInstallDialog(UserDialogs &dialogs, const CreditsInstallation &proposal,
                                     QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_blockCount(proposal.blockCount)
{
    setObjectName(QStringLiteral("gameInstallDialog"));
    setWindowTitle(tr("Ins Spiel schreiben"));
    createControls();
    m_gameFolderEdit->setText(QDir::toNativeSeparators(proposal.gameFolder));
    m_eventNameEdit->setText(proposal.eventName);
    m_pictureBaseEdit->setText(proposal.pictureBase);
    connect(m_gameFolderEdit, &QLineEdit::textChanged, this, &GameInstallDialog::readGame);
    for (QLineEdit *edit : {m_eventNameEdit, m_pictureBaseEdit})
        connect(edit, &QLineEdit::textChanged, this, &GameInstallDialog::updateCheck);
    readGame();
}

void GameInstallDialog::createControls()
{
    m_gameFolderEdit = new QLineEdit(this);
    m_gameFolderEdit->setObjectName(QStringLiteral("gameFolderEdit"));
    m_gameFolderEdit->setMinimumWidth(320);
    m_browseButton = new QPushButton(tr("Durchsuchen..."), this);
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    m_browseButton->setAutoDefault(false);
    connect(m_browseButton, &QPushButton::clicked, this, &GameInstallDialog::browse);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_gameFolderEdit);
    folderRow->addWidget(m_browseButton);

    const auto makeLabel = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1StringView(name));
        label->setWordWrap(true);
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
    form->addRow(tr("Spielordner:"), folderRow);
    form->addRow(tr("Gefunden:"), m_engineLabel);
    form->addRow(tr("Gemeinsames Ereignis:"), m_eventNameEdit);
    form->addRow(QString(), m_eventLabel);
    form->addRow(tr("Bildname:"), m_pictureBaseEdit);
    form->addRow(QString(), m_picturesLabel);

    auto *buttons = new QDialogButtonBox(this);
    m_writeButton = buttons->addButton(tr("Schreiben"), QDialogButtonBox::AcceptRole);
    m_writeButton->setObjectName(QStringLiteral("writeButton"));
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

CreditsInstallation GameInstallDialog::installation() const
{
    CreditsInstallation installation;
    installation.gameFolder = QDir::fromNativeSeparators(m_gameFolderEdit->text().trimmed());
    installation.eventName = m_eventNameEdit->text();
    installation.pictureBase = m_pictureBaseEdit->text();
    installation.blockCount = m_blockCount;
    return installation;
}

void GameInstallDialog::browse()
{
    if (const std::optional<QString> folder =
            m_dialogs.chooseFolder(this, tr("Ordner des Spiels wählen (mit RPG_RT.ldb)")))
        m_gameFolderEdit->setText(QDir::toNativeSeparators(*folder));
}

void GameInstallDialog::readGame()
{
    m_game.reset();
    m_gameRefusal.clear();
    const QString folder = installation().gameFolder;
    if (!folder.isEmpty()) {
        try {
            m_game.emplace(folder);
        } catch (const AbspannwerkError &error) {
            m_gameRefusal = userMessage(error);
        }
    }
    updateCheck();
}

void GameInstallDialog::updateCheck()
{
    m_check.reset();
    m_eventLabel->clear();
    m_picturesLabel->clear();
    const CreditsInstallation wanted = installation();
    if (wanted.gameFolder.isEmpty()) {
        m_engineLabel->setText(tr("Bitte den Ordner des Spiels wählen, in dem die "
                                  "Datei RPG_RT.ldb liegt."));
    } else if (!m_game) {
        m_engineLabel->setText(m_gameRefusal);
    } else {
        // A game that cannot take the credits is said here, not in a box per keystroke.
        try {
            m_check = m_game->check(wanted);
            showCheck(*m_check);
        } catch (const AbspannwerkError &error) {
            m_engineLabel->setText(userMessage(error));
        }
    }
    m_writeButton->setEnabled(m_check.has_value());
}

void GameInstallDialog::showCheck(const InstallationCheck &check)
{
    m_engineLabel->setText(engineDescription(check.engine));
    m_eventLabel->setText(eventDescription(check));
    m_picturesLabel->setText(
        picturesDescription(installation().pictureBase, m_blockCount, check.existingPictures));
}
