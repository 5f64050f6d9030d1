#pragma once

#include <QWidget>

class PicturePreview;

// The preview of the credits picture: shows the credits picture pixel for pixel from its top-left
// corner, painting only the blocks in view, and reports presses with their row in the picture.
class PreviewPicture : public QWidget {
    Q_OBJECT

public:
    explicit PreviewPicture(QWidget *parent = nullptr);

    // Shows picture, which stays owned by the caller and must outlive this widget or the next
    // call, and repaints it.
    void showPicture(PicturePreview *picture);

signals:
    // Any mouse button; y counts from the picture's top.
    void pressed(int y);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    PicturePreview *m_picture = nullptr;
};
