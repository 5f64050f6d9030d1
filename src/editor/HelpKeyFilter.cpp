/*
 * Watches every key press in the whole application; an F1 aimed at a widget outside the help
 * window calls the stored callback and is swallowed.
 */
#include "editor/HelpKeyFilter.h"

#include "editor/HelpWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

HelpKeyFilter::HelpKeyFilter(ShowHelp showHelp, QObject *parent)
    : QObject(parent), m_showHelp(std::move(showHelp))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HelpKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
        return QObject::eventFilter(watched, event);
    const auto *widget = qobject_cast<QWidget *>(watched);
    // Non-widget objects and every widget inside the help window let F1 pass, so the help is never
    // opened over itself.
    if (!widget || qobject_cast<HelpWindow *>(widget->window()))
        return QObject::eventFilter(watched, event);
    m_showHelp();
    return true;
}
