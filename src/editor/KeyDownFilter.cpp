/*
 * Passes each key press on a watched control to the handler first, then lets it through unless it
 * is F1.
 */
#include "editor/KeyDownFilter.h"

#include <QKeyEvent>

KeyDownFilter::KeyDownFilter(Handler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
}

bool KeyDownFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    m_handler(key);
    return key == Qt::Key_F1;
}
