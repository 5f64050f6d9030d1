#pragma once

#include <QObject>

#include <functional>

// Gives a window's key handler the key presses of the controls it is installed on, before the
// control handles them. F1 is consumed (it opens the help); every other key goes on to the
// control.
class KeyDownFilter : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(int key)>;

    KeyDownFilter(Handler handler, QObject *parent);
    void watch(QObject *control) { control->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};
