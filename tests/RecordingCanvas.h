#pragma once

#include "render/StatefulCanvas.h"

#include <QList>
#include <QRect>

#include <optional>

// A canvas that draws nothing and records every text and rectangle, with metrics that depend
// only on the font's pixel size: each character is half the em height wide, and the cell is
// the em height plus a quarter. Layout tests use it to check positions exactly, whatever
// fonts the machine has.
class RecordingCanvas : public StatefulCanvas {
public:
    struct DrawnText {
        QString text;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        CreditsFont font;
    };
    struct DrawnRectangle {
        QRect rect; // x1, y1 to x2 - 1, y2 - 1
        QColor pen;
        PenStyle penStyle = PenStyle::Solid;
        std::optional<QColor> fill;
    };

    static int charWidth(const CreditsFont &font) { return font.pixelSize() / 2; }
    static int cellHeight(const CreditsFont &font)
    {
        return font.pixelSize() + font.pixelSize() / 4;
    }

    void drawRectangle(int x1, int y1, int x2, int y2) override;
    void drawText(int x, int y, const QString &text) override;
    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;

    int pictureHeight() const override { return m_pictureHeight; }
    void setPictureHeight(int rows) override { m_pictureHeight = rows; }

    const QList<DrawnText> &texts() const { return m_texts; }
    const QList<DrawnRectangle> &rectangles() const { return m_rectangles; }
    void clearRecords();

private:
    int m_pictureHeight = 0;
    QList<DrawnText> m_texts;
    QList<DrawnRectangle> m_rectangles;
};
