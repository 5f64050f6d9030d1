/*
 * Joins a line edit and a browse button into one widget. Names with blanks are written in double
 * quotes, and the quotes are removed when the name is read back.
 */
#include "editor/FileNameEdit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QChar kQuote = QLatin1Char('"');

} // namespace

FileNameEdit::FileNameEdit(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_button(new QToolButton(this))
{
    m_button->setText(QStringLiteral("..."));
    m_button->setToolTip(tr("Dateinamen wählen"));
    // The browse button is reached with the mouse only; the edit holds the focus.
    m_button->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);

    auto *layout = new QHBoxLayout(this);
    // No margins or spacing, so the edit and the button sit flush as one field.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);

    connect(m_button, &QToolButton::clicked, this, &FileNameEdit::browseClicked);
}

QString FileNameEdit::text() const
{
    return m_edit->text();
}

void FileNameEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

QString FileNameEdit::fileName() const
{
    const QString name = m_edit->text();
    // Strips only a pair of enclosing quotes: a quoted a b.rba gives a b.rba, while a lone quote
    // character stays as typed.
    if (name.size() >= 2 && name.startsWith(kQuote) && name.endsWith(kQuote))
        return name.mid(1, name.size() - 2);
    return name;
}

void FileNameEdit::setDialogName(const QString &name)
{
    m_edit->setText(name.contains(QLatin1Char(' ')) ? kQuote + name + kQuote : name);
}
