#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The text entry dialog "Text ändern". One instance, hidden between uses, serves the three
// editing buttons of the main window; it keeps the last text while hidden.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);

    QLineEdit *Edit1() const { return m_edit1; }

private:
    QLabel *m_label1;
    QLineEdit *m_edit1;
    QPushButton *m_button1;
    QPushButton *m_button2;
};
