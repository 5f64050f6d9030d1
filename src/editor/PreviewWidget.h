#pragma once

#include <QWidget>

class CreditsSession;

// The session's credits picture, pixel for pixel from its top-left corner, painting only the
// blocks in view; it reports presses with their row in the picture.
class PreviewWidget : public QWidget {
    Q_OBJECT

public:
    explicit PreviewWidget(CreditsSession &session, QWidget *parent = nullptr);

signals:
    // Any mouse button; y counts from the picture's top.
    void pressed(int y);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    CreditsSession &m_session;
};
