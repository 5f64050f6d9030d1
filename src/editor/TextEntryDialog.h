#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The text entry dialog "Text ändern". One instance, hidden between uses, serves the three
// editing buttons of the main window; it keeps the last text while hidden.
class TextEntryDialog : public QDialog {
    Q_OBJECT

public:
    explicit TextEntryDialog(QWidget *parent = nullptr);

    QLineEdit *textEdit() const { return m_textEdit; }

private:
    QLabel *m_promptLabel;
    QLineEdit *m_textEdit;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
