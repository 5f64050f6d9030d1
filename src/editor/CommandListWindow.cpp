/*
 * Shows the picture commands built for the given picture names as read-only, fixed-width text.
 * Above them sits a heading that names the pictures, and below them a note of RPG Maker settings,
 * with a copy button and a close button. The constructor's initializer computes the command text
 * once into m_commandText, before any widget exists. The view shows that string and the copy
 * button puts the same string on the clipboard, so the two always agree. The helper widgets are
 * created in layout order, each with the dialog as parent.
 */
#include "editor/CommandListWindow.h"

#include "editor/WindowFont.h"
#include "export/PictureCommands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kWindowSize(460, 480);

// pictureNames must not be empty, since constFirst and constLast need an element; one name is
// named alone, and more are given as a count with the first and last name, e.g. A, B, C give "die
// 3 Pictures „A“ bis „C“".
QString pictureRange(const QStringList &pictureNames)
{
    if (pictureNames.size() == 1)
        return QCoreApplication::translate("CommandListWindow", "das Picture „%1“")
            .arg(pictureNames.constFirst());
    return QCoreApplication::translate("CommandListWindow", "die %1 Pictures „%2“ bis „%3“")
        .arg(pictureNames.size())
        .arg(pictureNames.constFirst(), pictureNames.constLast());
}

} // namespace

// m_commandText is filled in the initializer list so that createCommandView, called later in the
// body, finds it ready.
CommandListWindow::CommandListWindow(const QStringList &pictureNames, QWidget *parent)
    : QDialog(parent), m_commandText(formatCommandList(pictureCommands(pictureNames)))
{
    setObjectName(QStringLiteral("commandListWindow"));
    setWindowTitle(tr("RPG-Maker 2000 - Rollbild - Befehle"));
    // CustomizeWindowHint drops the platform's default title-bar hints, so the window has a title
    // and a close button and nothing more.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont());
    resize(kWindowSize);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createHeading(pictureNames));
    // Stretch factor 1: when the window grows, only the command view takes the extra height.
    layout->addWidget(createCommandView(), 1);
    layout->addWidget(createNote());
    layout->addWidget(createButtons());
}

QWidget *CommandListWindow::createHeading(const QStringList &pictureNames)
{
    auto *heading =
        new QLabel(tr("Diese Befehle eines Ereignisses lassen %1 über den Bildschirm laufen:")
                       .arg(pictureRange(pictureNames)),
                   this);
    heading->setWordWrap(true);
    return heading;
}

QWidget *CommandListWindow::createCommandView()
{
    auto *view = new QPlainTextEdit(m_commandText, this);
    view->setObjectName(QStringLiteral("commandText"));
    view->setReadOnly(true);
    // NoWrap keeps each command on one line; long lines scroll sideways instead of breaking into
    // what would look like two commands.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return view;
}

QWidget *CommandListWindow::createNote()
{
    // The <ul> markup makes the label show rich text, so the points appear as a bulleted list.
    auto *note = new QLabel(
        tr("Wichtig im RPG Maker:<ul>"
           "<li>Bei „Show Picture“ die transparente Farbe einschalten: Farbe 0 der Palette, "
           "der schwarze Hintergrund, wird durchsichtig.</li>"
           "<li>„Mit der Karte scrollen“ ausschalten, sonst wandern die Pictures mit der "
           "Karte.</li>"
           "<li>Während des Abspanns keine Nachrichten anzeigen: Eine Nachricht hält das "
           "Ereignis an, bis eine Taste gedrückt wird, und zwischen den Pictures entsteht eine "
           "Lücke.</li>"
           "<li>Zwischen zwei Blöcken kann beim Hochlaufen eine Lücke von einem Pixel "
           "mitlaufen, weil das Spiel die Pictures auf ganze Pixel rundet. Nahtlos schreibt "
           "„Ins Spiel schreiben...“ den Abspann.</li></ul>"),
        this);
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    return note;
}

QWidget *CommandListWindow::createButtons()
{
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *copy = buttons->addButton(tr("Kopieren"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    QPushButton *close = buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    // Close is the default button, so Enter closes the window instead of copying.
    close->setDefault(true);
    connect(copy, &QPushButton::clicked, this, &CommandListWindow::copyToClipboard);
    // The close button's RejectRole makes the box emit rejected, which closes the dialog through
    // reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void CommandListWindow::copyToClipboard() const
{
    // Copies the whole command text, the same string commandText returns, whatever is selected in
    // the view.
    QGuiApplication::clipboard()->setText(m_commandText);
}
