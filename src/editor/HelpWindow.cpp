#include "editor/HelpWindow.h"

#include "editor/WindowFont.h"

#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(615, 474);
const QString kGuide = QStringLiteral(":/help/hilfe.html");

} // namespace

TForm4::TForm4(QWidget *parent) : QDialog(parent), m_richEdit1(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("RPG-Maker 2000 - Rollbild - Hilfe"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    resize(kClientSize);

    m_richEdit1->setObjectName(QStringLiteral("RichEdit1"));
    m_richEdit1->setFrameShape(QFrame::NoFrame);
    m_richEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_richEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    // Read-only, but the reader may move through the text and select with the keyboard too.
    m_richEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette colours = m_richEdit1->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    m_richEdit1->setPalette(colours);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_richEdit1);
}

void TForm4::FormShow()
{
    if (!HelpPending)
        return;
    QFile guide(kGuide);
    if (!guide.open(QIODevice::ReadOnly))
        return;
    m_richEdit1->setHtml(QString::fromUtf8(guide.readAll()));
    HelpPending = false;
}

void TForm4::keyPressEvent(QKeyEvent *event)
{
    // The window is closed through its frame only.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TForm4::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
