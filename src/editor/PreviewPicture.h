#pragma once

#include <QWidget>

class QImage;

// The preview of the credits picture: shows the credits picture pixel for pixel from its top-left
// corner and reports presses with their row in the picture.
class PreviewPicture : public QWidget {
    Q_OBJECT

public:
    explicit PreviewPicture(QWidget *parent = nullptr);

    // Shows picture, which stays owned by the caller and must outlive this widget or the next
    // call. Nothing is copied: the picture is redrawn in place by every render pass.
    void showPicture(const QImage *picture);

signals:
    // Any mouse button; y counts from the picture's top.
    void pressed(int y);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const QImage *m_picture = nullptr;
};
