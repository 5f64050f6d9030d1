/*
 * Widget that keeps a fixed-size offscreen canvas, redraws the sample onto it in draw and paints
 * the copied image.
 */
#include "editor/FontPreview.h"

#include <QPainter>

FontPreview::FontPreview(QSize size, const QString &sampleText, SampleAlignment alignment,
                         QWidget *parent)
    : QWidget(parent), m_sampleText(sampleText), m_alignment(alignment),
      m_canvas(size.width(), size.height()), m_picture(m_canvas.image())
{
    setFixedSize(size);
    // The image covers the whole fixed-size widget, so no background needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setBrushColor(Qt::black);
    m_canvas.setPen(Qt::black, PenStyle::Solid);
}

void FontPreview::draw(const CreditsFont &font)
{
    drawSample(m_canvas, size(), font, m_sampleText, m_alignment);
    m_picture = m_canvas.image();
    update();
}

void FontPreview::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, m_picture);
}
