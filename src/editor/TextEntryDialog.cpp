/*
 * Builds the "Text ändern" dialog from a prompt, a line edit and OK and Cancel buttons, each
 * placed at fixed pixel positions in a 257 x 97 client area. OK accepts and Cancel rejects, and
 * the caller reads the text through textEdit().
 */
#include "editor/TextEntryDialog.h"

#include "editor/TextLengthLimit.h"
#include "editor/WindowFont.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Client area of the 265 x 131 window with its sizeable frame.
constexpr QSize kClientSize(257, 97);

} // namespace

TextEntryDialog::TextEntryDialog(QWidget *parent)
    : QDialog(parent), m_promptLabel(new QLabel(tr("Gib den neuen Text ein:"), this)),
      m_textEdit(new QLineEdit(this)), m_okButton(new QPushButton(tr("OK"), this)),
      m_cancelButton(new QPushButton(tr("Abbrechen"), this))
{
    setObjectName(QStringLiteral("textEntryDialog"));
    setWindowTitle(tr("Text ändern"));
    setFont(windowFont());
    resize(kClientSize);

    m_promptLabel->setObjectName(QStringLiteral("promptLabel"));
    // The label sizes itself to its text, as the original's did.
    m_promptLabel->move(8, 8);
    m_promptLabel->adjustSize();
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setGeometry(8, 32, 241, 21);
    liftTextLengthLimit(m_textEdit);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(96, 64, 73, 25);
    // As the default button, OK is pressed by Enter in the line edit; Cancel is kept from becoming
    // the default when it takes the focus.
    m_okButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setGeometry(176, 64, 73, 25);
    m_cancelButton->setAutoDefault(false);

    // Tab moves from the line edit to OK, then to Cancel.
    setTabOrder(m_textEdit, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}
