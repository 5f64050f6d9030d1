/*
 * Builds the help dialog around a read-only text view and fills it with the guide the first time
 * it is shown. The guide's file comes from the translation and its style from a shared stylesheet,
 * both read as resources. Each showing loads the guide if it is still pending and then centres the
 * window on its screen.
 */
#include "editor/HelpWindow.h"

#include "editor/WindowFont.h"

#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(615, 474);

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QDialog(parent), m_guideView(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("RPG-Maker 2000 - Rollbild - Hilfe"));
    // These flags make it a top-level window whose frame has minimise, maximise and close buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    resize(kClientSize);

    m_guideView->setObjectName(QStringLiteral("guideView"));
    m_guideView->setFrameShape(QFrame::NoFrame);
    m_guideView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_guideView->setLineWrapMode(QTextEdit::WidgetWidth);
    // Read-only, but the reader may move through the text and select with the keyboard too.
    m_guideView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Only the guide view's palette changes, giving white text on black.
    QPalette colours = m_guideView->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    m_guideView->setPalette(colours);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_guideView);
}

void HelpWindow::loadGuideOnce()
{
    if (!m_guidePending)
        return;
    // Each language has its guide; the translation names the file. Both share one style.
    QFile guide(QStringLiteral(":/help/") + tr("hilfe.html", "file name of the guide"));
    QFile style(QStringLiteral(":/help/guide.css"));
    // If either resource fails to open, nothing is set and m_guidePending stays true, so the next
    // showing tries again.
    if (!guide.open(QIODevice::ReadOnly) || !style.open(QIODevice::ReadOnly))
        return;
    // The default stylesheet applies to HTML set afterwards, so it has to come before setHtml().
    m_guideView->document()->setDefaultStyleSheet(QString::fromUtf8(style.readAll()));
    m_guideView->setHtml(QString::fromUtf8(guide.readAll()));
    m_guidePending = false;
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // The window is closed through its frame only.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // Loaded before the dialog appears, so the text is already in place when it is first shown.
    loadGuideOnce();
    QDialog::showEvent(event);
    // For a 615 by 474 window on an available area of 1920 by 1040 at the origin, the centres are
    // (959, 519) and (307, 236), so the window moves to (652, 283).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
