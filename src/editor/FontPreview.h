#pragma once

#include "render/FontSample.h"
#include "render/QImageCanvas.h"

#include <QWidget>

// A black strip of a fixed size showing a sample word in one font, drawn without smoothing
// exactly as the credits picture draws its text.
class FontPreview : public QWidget {
    Q_OBJECT

public:
    FontPreview(QSize size, const QString &sampleText, SampleAlignment alignment,
                QWidget *parent = nullptr);

    void draw(const CreditsFont &font);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_sampleText;
    SampleAlignment m_alignment;
    QImageCanvas m_canvas;
    QImage m_picture;
};
