#pragma once

#include <QScrollArea>

class CreditsSession;
class PreviewWidget;

// The preview of the credits picture at the right of the main window: the picture in a box that
// scrolls vertically over the rows the last pass used, with the original's disabled scroll bar
// beside it. It follows the session: each change of the picture is shown at once.
class PreviewScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit PreviewScrollArea(CreditsSession &session, QWidget *parent = nullptr);

    PreviewWidget *preview() const { return m_preview; }

private:
    void showPicture();

    CreditsSession &m_session;
    QWidget *m_scrolledArea;
    PreviewWidget *m_preview;
};
