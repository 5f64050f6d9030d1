#include "editor/PictureExportWindow.h"

#include "core/FileNames.h"
#include "editor/FileNameEdit.h"
#include "editor/HandlerGuard.h"
#include "editor/KeyDownFilter.h"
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

constexpr QSize kClientSize(316, 477);
constexpr QSize kBlockSize(300, 400);

} // namespace

TForm2::TForm2(UserDialogs &dialogs, ShowHelp showHelp, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_showHelp(std::move(showHelp)),
      m_picture(kBlockSize, QImage::Format_RGB32), m_image1(new QLabel(this)),
      m_filenameEdit1(new FilenameEdit(this)),
      m_button1(new QPushButton(QStringLiteral("Speichern"), this)),
      m_button2(new QPushButton(QStringLiteral("Abbrechen"), this)),
      m_keyDown(new KeyDownFilter([this](int key) { FormKeyDown(key); }, this))
{
    setObjectName(QStringLiteral("Form2"));
    // The toolkit's title bar takes the three parts of the original's coloured caption.
    setWindowTitle(QStringLiteral("RPG-Maker 2000 - Rollbild - Pic-Export"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont());
    setFixedSize(kClientSize);
    m_picture.fill(Qt::black);
    createControls();
}

void TForm2::createControls()
{
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(8, 8, kBlockSize.width(), kBlockSize.height());
    m_image1->setPixmap(QPixmap::fromImage(m_picture));

    m_filenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    m_filenameEdit1->setGeometry(8, 416, 301, 21);
    connect(m_filenameEdit1, &FilenameEdit::browseClicked, this,
            [this] { runHandler(m_dialogs, this, [this] { browse(); }); });

    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setGeometry(233, 445, 75, 25);
    m_button1->setDefault(true);
    connect(m_button1, &QPushButton::clicked, this,
            [this] { runHandler(m_dialogs, this, [this] { Button1Click(); }); });

    m_button2->setObjectName(QStringLiteral("Button2"));
    m_button2->setGeometry(151, 445, 75, 25);
    m_button2->setAutoDefault(false);
    connect(m_button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    setTabOrder(m_filenameEdit1, m_button1);
    setTabOrder(m_button1, m_button2);
    m_keyDown->watch(m_filenameEdit1->lineEdit());
    m_keyDown->watch(m_button1);
    m_keyDown->watch(m_button2);
}

void TForm2::setPicture(const QImage &block)
{
    m_picture = block;
    m_image1->setPixmap(QPixmap::fromImage(m_picture));
}

void TForm2::Button1Click()
{
    // The window closes whether or not the file could be written; an error is shown after.
    try {
        BmpWriter::save(m_picture, m_filenameEdit1->FileName());
    } catch (...) {
        close();
        throw;
    }
    close();
}

void TForm2::Button2Click()
{
    close();
}

void TForm2::browse()
{
    const std::optional<QString> chosen =
        m_dialogs.chooseFile(this, {QStringLiteral("Dateinamen wählen"),
                                    QStringLiteral("Bitmap (BMP) (*.bmp)"), QString(), false});
    QString name = chosen.value_or(m_filenameEdit1->FileName());
    bool accept = chosen.has_value();
    FilenameEdit1AfterDialog(name, accept);
    if (accept)
        m_filenameEdit1->setDialogName(name);
}

void TForm2::FilenameEdit1AfterDialog(QString &name, bool &)
{
    name = changeFileExt(name, BmpWriter::kExtension);
}

void TForm2::FormKeyDown(int key)
{
    if (key == Qt::Key_F1)
        m_showHelp();
}

void TForm2::FormClose()
{
    m_filenameEdit1->setFocus();
}

void TForm2::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event->key());
    // Without a cancel button Esc does nothing; QDialog would reject.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1)
        return;
    QDialog::keyPressEvent(event);
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
