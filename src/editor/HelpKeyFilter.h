#pragma once

#include <QObject>

#include <functional>

// F1 opens the help from every window of the program, whatever the shift state and whichever
// control has the focus; in the help window itself it does nothing. One filter on the whole
// application takes the key before any control sees it.
class HelpKeyFilter : public QObject {
    Q_OBJECT

public:
    using ShowHelp = std::function<void()>;

    // Installs itself on the application; it is taken off again when it is destroyed.
    HelpKeyFilter(ShowHelp showHelp, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShowHelp m_showHelp;
};
