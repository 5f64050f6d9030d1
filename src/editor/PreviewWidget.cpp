#include "editor/PreviewPicture.h"

#include "render/PicturePreview.h"

#include <QMouseEvent>
#include <QPainter>

PreviewPicture::PreviewPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("preview"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPicture::showPicture(PicturePreview *picture)
{
    m_picture = picture;
    update();
}

void PreviewPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // One picture pixel per logical pixel; a high-DPI screen scales without smoothing, so the
    // unsmoothed text stays crisp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_picture)
        m_picture->paint(painter, event->rect());
    else
        painter.fillRect(event->rect(), Qt::black);
}

void PreviewPicture::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->position().toPoint().y());
}

void PreviewPicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click comes after the double click itself, as in the
    // original, so the chosen block is framed again once the export window has closed.
    emit doubleClicked();
    emit pressed(event->position().toPoint().y());
}
