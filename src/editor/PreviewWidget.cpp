#include "editor/PreviewWidget.h"

#include "session/CreditsSession.h"

#include <QMouseEvent>
#include <QPainter>

PreviewWidget::PreviewWidget(CreditsSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("preview"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // One picture pixel per logical pixel; a high-DPI screen scales without smoothing, so the
    // unsmoothed text stays crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_session.picture().paint(painter, event->rect());
}

void PreviewWidget::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->position().toPoint().y());
}

void PreviewWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click comes after the double click itself, as in the
    // original, so the chosen block is framed again once the export window has closed.
    emit doubleClicked();
    emit pressed(event->position().toPoint().y());
}
