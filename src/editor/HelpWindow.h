#pragma once

#include <QDialog>

class QTextBrowser;

// The help window with the user guide that is built into the program, always shown modally
// above the window that opened it. It has no key handler: F1 and Esc do nothing special in
// it, and the user closes it through its frame.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QTextBrowser *guideView() const { return m_guideView; }

    // Set until the first opening has loaded the guide; later openings show what it loaded.
    bool guidePending() const { return m_guidePending; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadGuideOnce();

    QTextBrowser *m_guideView;
    bool m_guidePending = true;
};
