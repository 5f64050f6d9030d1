/*
 * Shows one block of the credits picture in a fixed-size dialog and writes it to a bitmap file
 * under the name in the file name field. The image lives in m_picture; the label only shows a
 * pixmap copy of it, so setPicture refreshes both together, and saveBlock writes m_picture itself.
 * Save and browse run inside runHandler with m_dialogs, which saveBlock relies on to report the
 * error it rethrows. Every accept or reject passes through done, which puts focus back in the file
 * name field for the next showing.
 */
#include "editor/PictureExportWindow.h"

#include "core/FileNames.h"
#include "editor/FileNameEdit.h"
#include "editor/HandlerGuard.h"
#include "editor/WindowFont.h"
#include "export/BmpWriter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace {

// The whole client area: 8 + 300 + 8 = 316 wide, and tall enough for the file name row and the
// buttons, which end at 445 + 25 = 470.
constexpr QSize kClientSize(316, 477);
constexpr QSize kBlockSize(300, 400);

} // namespace

PictureExportWindow::PictureExportWindow(UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_picture(kBlockSize, QImage::Format_RGB32),
      m_blockView(new QLabel(this)), m_fileNameEdit(new FileNameEdit(this)),
      m_saveButton(new QPushButton(tr("Speichern"), this)),
      m_cancelButton(new QPushButton(tr("Abbrechen"), this))
{
    setObjectName(QStringLiteral("pictureExportWindow"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont());
    setFixedSize(kClientSize);
    // Until setPicture is called, the view shows a black block and a save writes one.
    m_picture.fill(Qt::black);
    createControls();
}

void PictureExportWindow::createControls()
{
    m_blockView->setObjectName(QStringLiteral("blockView"));
    m_blockView->setGeometry(8, 8, kBlockSize.width(), kBlockSize.height());
    // The label holds a copy, so any later change to m_picture must be shown again, as setPicture
    // does.
    m_blockView->setPixmap(QPixmap::fromImage(m_picture));

    m_fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    m_fileNameEdit->setGeometry(8, 416, 301, 21);
    connect(m_fileNameEdit, &FileNameEdit::browseClicked, this,
            [this] { runHandler(m_dialogs, this, [this] { browse(); }); });

    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setGeometry(233, 445, 75, 25);
    // As the default button, Save is what Enter triggers.
    m_saveButton->setDefault(true);
    connect(m_saveButton, &QPushButton::clicked, this,
            [this] { runHandler(m_dialogs, this, [this] { saveBlock(); }); });

    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setGeometry(151, 445, 75, 25);
    // Without this, Cancel would become the default button whenever it had focus, and Enter would
    // close instead of saving.
    m_cancelButton->setAutoDefault(false);
    connect(m_cancelButton, &QPushButton::clicked, this, &PictureExportWindow::close);

    setTabOrder(m_fileNameEdit, m_saveButton);
    setTabOrder(m_saveButton, m_cancelButton);
}

void PictureExportWindow::setPicture(const QImage &block, int number)
{
    // The toolkit's title bar takes the three parts of the original's coloured caption, and
    // the number of the block, which the window shows nowhere else.
    setWindowTitle(tr("RPG-Maker 2000 - Rollbild - Pic-Export - Block %1").arg(number));
    m_picture = block;
    m_blockView->setPixmap(QPixmap::fromImage(m_picture));
}

void PictureExportWindow::saveBlock()
{
    // The window closes whether or not the file could be written; an error is shown after.
    try {
        BmpWriter::save(m_picture, m_fileNameEdit->fileName());
    } catch (...) {
        close();
        throw;
    }
    close();
}

void PictureExportWindow::browse()
{
    const std::optional<QString> chosen = m_dialogs.chooseFile(
        this, {tr("Dateinamen wählen"), tr("Bitmap (BMP) (*.bmp)"), QString(), false});
    // Whatever the dialog offered as type, the picture is written as a bitmap.
    if (chosen)
        m_fileNameEdit->setDialogName(changeFileExt(*chosen, BmpWriter::kExtension));
}

void PictureExportWindow::focusFileName()
{
    m_fileNameEdit->setFocus();
}

void PictureExportWindow::done(int result)
{
    // Done before closing, so that the next showing starts with the cursor in the file name field.
    focusFileName();
    QDialog::done(result);
}

void PictureExportWindow::keyPressEvent(QKeyEvent *event)
{
    // Without a cancel button Esc does nothing; QDialog would reject.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void PictureExportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window is centred on the primary screen's free area at each showing; without a primary
    // screen it stays where the toolkit put it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
