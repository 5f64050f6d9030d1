#include "editor/TextEntryDialog.h"

#include "editor/WindowFont.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Client area of the 265 x 131 window with its sizeable frame.
constexpr QSize kClientSize(257, 97);

} // namespace

TForm5::TForm5(QWidget *parent)
    : QDialog(parent), m_label1(new QLabel(QStringLiteral("Gib den neuen Text ein:"), this)),
      m_edit1(new QLineEdit(this)), m_button1(new QPushButton(QStringLiteral("OK"), this)),
      m_button2(new QPushButton(QStringLiteral("Abbrechen"), this))
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Text ändern"));
    setFont(windowFont());
    resize(kClientSize);

    m_label1->setObjectName(QStringLiteral("Label1"));
    // The label sizes itself to its text, as the original's did.
    m_label1->move(8, 8);
    m_label1->adjustSize();
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setGeometry(8, 32, 241, 21);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setGeometry(96, 64, 73, 25);
    m_button1->setDefault(true);
    m_button2->setObjectName(QStringLiteral("Button2"));
    m_button2->setGeometry(176, 64, 73, 25);
    m_button2->setAutoDefault(false);

    setTabOrder(m_edit1, m_button1);
    setTabOrder(m_button1, m_button2);
    connect(m_button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_button2, &QPushButton::clicked, this, &QDialog::reject);
}
