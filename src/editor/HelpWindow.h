#pragma once

#include <QDialog>

class QTextBrowser;

// The help window with the user guide that is built into the program, always shown modally
// above the window that opened it. It has no key handler: F1 and Esc do nothing special in
// it, and the user closes it through its frame.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);

    QTextBrowser *RichEdit1() const { return m_richEdit1; }

    // Set until the first opening has loaded the guide; later openings show what it loaded.
    bool HelpPending = true;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QTextBrowser *m_richEdit1;
};
