/*
 * Tests QImageCanvas, which paints credits into a QImage. Whole documents are rendered through
 * RenderPass and checked against the text boxes that a LayoutCanvas pass reports for the same
 * document. Direct calls check metrics, rectangles, picture growth, windows onto part of the
 * picture, and very long texts. render() relies on both passes laying out the same document and
 * fonts alike. Pixels are compared with the alpha byte masked off or forced opaque.
 */
#include "render/QImageCanvas.h"
#include "RenderTestSupport.h"
#include "fonts/FontSet.h"
#include "render/LayoutCanvas.h"
#include "render/RenderPass.h"

#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Holds the pixels, the layout pass's text boxes in drawing order, and the rows RenderPass reports
// as used.
struct RenderedPicture {
    QImage image;
    QList<QRect> boxes;
    int usedHeight;
};

RenderedPicture render(CreditsDocument &document, const FontSet &fonts = FontSet())
{
    // Starts 300 wide with 10000 rows; the pass may grow the picture for long credits. The used
    // height is dereferenced, so the pass must not be closing.
    QImageCanvas canvas(300, 10000);
    const int usedHeight = *RenderPass(document, fonts, canvas).render();
    LayoutCanvas layoutCanvas;
    RenderPass(document, fonts, layoutCanvas).render();
    QList<QRect> boxes;
    for (const DrawOperation &operation : layoutCanvas.takeOperations()) {
        // Only text operations become boxes. They keep the drawing order, which later tests index
        // into.
        if (operation.kind == DrawOperation::Kind::Text)
            boxes.append(operation.rect);
    }
    return {canvas.image(), boxes, usedHeight};
}

QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

} // namespace

TEST(QImageCanvas, DrawsUnsmoothedTextInExactFontColoursOnBlack)
{
    CreditsDocument document;
    fillDocument(document, {{0, "Grafik"}, {1, "Jürgen als Charsets"}, {1, "Anna Berger"}});
    const RenderedPicture picture = render(document);

    ASSERT_EQ(picture.image.width(), 300);
    ASSERT_EQ(picture.image.height(), 10000);
    const QSet<QRgb> allowed = {rgb(0, 0, 0), rgb(255, 0, 0), rgb(0, 0, 255)};
    QSet<QRgb> seen;
    for (int y = 0; y < picture.image.height(); ++y) {
        // Reads the raw 32-bit scan line. The alpha byte is forced to 0xff so pixels compare equal
        // to the opaque qRgb values.
        const auto *line = reinterpret_cast<const QRgb *>(picture.image.constScanLine(y));
        for (int x = 0; x < picture.image.width(); ++x)
            seen.insert(line[x] | 0xff000000u);
    }
    EXPECT_TRUE(seen.contains(rgb(255, 0, 0)));
    EXPECT_TRUE(seen.contains(rgb(0, 0, 255)));
    // Unsmoothed text leaves no blended edge colours, so every pixel must be black or one of the
    // two font colours.
    for (QRgb colour : seen)
        EXPECT_TRUE(allowed.contains(colour)) << std::hex << colour;
}

TEST(QImageCanvas, TextLandsInsideTheBoxesTheLayoutGave)
{
    CreditsDocument document;
    fillDocument(document, {{0, "Musik"}, {1, "Ben als Komposition"}, {1, "\\x Clara"}});
    const RenderedPicture picture = render(document);
    ASSERT_EQ(picture.boxes.size(), 7); // two titles, section, two parts, entry, footer

    // Every coloured pixel belongs to a text box (the second title's underline included), and
    // every box holds coloured pixels.
    QList<int> hits(picture.boxes.size(), 0);
    for (int y = 0; y < picture.usedHeight; ++y) {
        for (int x = 0; x < 300; ++x) {
            if ((picture.image.pixel(x, y) & 0xffffff) == 0)
                continue;
            bool inside = false;
            for (int i = 0; i < picture.boxes.size(); ++i) {
                // Boxes are widened by one column on each side and one row down, to take ink that
                // overhangs the measured box. A pixel may count for several boxes.
                if (picture.boxes[i].adjusted(-1, 0, 1, 1).contains(x, y)) {
                    ++hits[i];
                    inside = true;
                }
            }
            EXPECT_TRUE(inside) << "stray pixel at " << x << ',' << y;
        }
    }
    for (int i = 0; i < hits.size(); ++i)
        EXPECT_GT(hits[i], 0) << "box " << i << " is empty";
    // Nothing below the used height.
    for (int y = picture.usedHeight; y < picture.image.height(); y += 7)
        EXPECT_EQ(picture.image.pixel(150, y) & 0xffffff, 0u);
}

// Metrics are whole pixels. An empty string keeps the full cell height but has no width, and two
// A's measure exactly twice one A. Setting 12 points stores the font height as -16.
TEST(QImageCanvas, MetricsAreWholePixelsAndCellHeightsMatchTheFont)
{
    QImageCanvas canvas(300, 400);
    const FontSet fonts;
    canvas.assignFont(fonts.entryFont());
    const int cell = canvas.textHeight(QStringLiteral("Ag"));
    EXPECT_GE(cell, 24);
    EXPECT_LE(cell, 30);
    EXPECT_EQ(canvas.textHeight(QString()), cell);
    EXPECT_EQ(canvas.textWidth(QString()), 0);
    EXPECT_EQ(canvas.textWidth(QStringLiteral("AA")), 2 * canvas.textWidth(QStringLiteral("A")));
    canvas.setFontSize(12);
    EXPECT_LT(canvas.textHeight(QStringLiteral("Ag")), cell);
    EXPECT_EQ(canvas.font().height, -16);
}

TEST(QImageCanvas, RectangleCoversColumnsAndRowsUpToButNotIncludingTheEnd)
{
    QImageCanvas canvas(300, 400);
    canvas.setPen(Qt::white, PenStyle::Solid);
    canvas.setBrushClear();
    // Ends are exclusive: 10, 20 to 20, 40 frames columns 10 to 19 and rows 20 to 39.
    canvas.drawRectangle(10, 20, 20, 40);
    canvas.setPen(Qt::red, PenStyle::Solid);
    canvas.setBrushColor(Qt::blue);
    // A 4 x 4 square from 100 to 103: a one-pixel red frame around a 2 x 2 blue fill.
    canvas.drawRectangle(100, 100, 104, 104);
    const QImage &image = canvas.image();
    const QRgb white = rgb(255, 255, 255);
    EXPECT_EQ(image.pixel(10, 20), white);
    EXPECT_EQ(image.pixel(19, 39), white);
    EXPECT_EQ(image.pixel(19, 20), white);
    EXPECT_EQ(image.pixel(20, 40), rgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 30), rgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 30), rgb(0, 0, 0)) << "a clear brush fills nothing";
    EXPECT_EQ(image.pixel(100, 100), rgb(255, 0, 0));
    EXPECT_EQ(image.pixel(101, 101), rgb(0, 0, 255));
    EXPECT_EQ(image.pixel(103, 103), rgb(255, 0, 0));
    EXPECT_EQ(image.pixel(104, 104), rgb(0, 0, 0));
}

TEST(QImageCanvas, DashedFrameLeavesGaps)
{
    QImageCanvas canvas(300, 400);
    canvas.setPen(Qt::white, PenStyle::Dash);
    canvas.setBrushClear();
    canvas.drawRectangle(0, 0, 300, 400);
    int lit = 0;
    for (int x = 0; x < 300; ++x)
        lit += (canvas.image().pixel(x, 0) & 0xffffff) != 0;
    // The top edge of a full-width dashed frame must be partly lit: more than half of the 300
    // pixels, but not all of them.
    EXPECT_GT(lit, 150);
    EXPECT_LT(lit, 300);
}

TEST(QImageCanvas, LongCreditsReachTheGrownPicture)
{
    CreditsDocument document;
    for (int i = 0; i < 150; ++i)
        document.addSection(QStringLiteral("Abschnitt %1").arg(i));
    const RenderedPicture picture = render(document);
    // The picture grows in whole 400-row blocks. For example, a used height of 16130 becomes
    // (16130 + 399) / 400 * 400 = 16400.
    EXPECT_EQ(picture.image.height(), (picture.usedHeight + 399) / 400 * 400);
    EXPECT_GT(picture.image.height(), 10000);
    // The footer's box comes last, so the box before it is the last section, which lies beyond the
    // 10000 starting rows.
    const QRect last = picture.boxes[picture.boxes.size() - 2]; // the last section
    bool drawn = false;
    for (int y = last.top(); y <= last.bottom() && !drawn; ++y) {
        for (int x = 0; x < 300 && !drawn; ++x)
            drawn = (picture.image.pixel(x, y) & 0xffffff) != 0;
    }
    EXPECT_TRUE(drawn) << "the last section below row 10000 is missing";
}

TEST(QImageCanvas, WindowHoldsExactlyTheRowsOfTheWholePicture)
{
    // Text across the picture's end is cut there; rows the picture gives up come back black
    // when it grows again. A window onto any rows must drop and keep exactly the same pixels.
    const auto draw = [](QImageCanvas &canvas) {
        const FontSet fonts;
        canvas.setBrushClear();
        canvas.assignFont(fonts.sectionFont());
        canvas.drawText(10, 385, QStringLiteral("Über gjpq"));
        canvas.setPictureHeight(800);
        canvas.drawText(10, 590, QStringLiteral("Ägypten"));
        canvas.setPen(Qt::white, PenStyle::Solid);
        canvas.drawRectangle(0, 300, 300, 700);
        // Shrinking to 650 and growing back must leave rows 650 to 799 black. This drops the
        // frame's bottom edge at row 699.
        canvas.setPictureHeight(650);
        canvas.setPictureHeight(800);
        canvas.setBrushColor(Qt::blue);
        canvas.drawText(100, 700, QStringLiteral("Neu"));
    };
    QImageCanvas whole(300, 400);
    draw(whole);
    ASSERT_EQ(whole.image().height(), 800);
    for (const int top : {0, 200, 390, 500}) {
        SCOPED_TRACE(top);
        QImage black(300, 300, QImage::Format_RGB32);
        black.fill(Qt::black);
        // A 300-row image standing for rows top to top + 299, with the same starting height of 400
        // as whole. Top 390 straddles the cut at row 400, and 500 covers the rows that the shrink
        // blanked.
        QImageCanvas window(black, top, 400);
        draw(window);
        EXPECT_EQ(window.pictureHeight(), 800);
        // The window must equal the same 300 rows cut from whole.
        EXPECT_EQ(window.image(), whole.image().copy(0, top, 300, 300));
    }
}

TEST(QImageCanvas, FontOfSizeZeroDrawsAtTheDefaultSizeNotInvisibly)
{
    // A font file can hold size 0; Windows drew that in its default size, never 1 pixel high.
    CreditsFont zero = FontSet().entryFont();
    // Size 0 stores height 0. The canvas must then measure the text exactly as it does at size 12.
    zero.setSize(0);
    ASSERT_EQ(zero.height, 0);
    CreditsFont twelve = zero;
    twelve.setSize(12);

    QImageCanvas canvas(300, 100);
    const QString text = QStringLiteral("Anna Berger");
    canvas.assignFont(twelve);
    const int defaultWidth = canvas.textWidth(text);
    const int defaultHeight = canvas.textHeight(text);
    canvas.assignFont(zero);
    EXPECT_EQ(canvas.textWidth(text), defaultWidth);
    EXPECT_EQ(canvas.textHeight(text), defaultHeight);

    canvas.setBrushClear();
    canvas.drawText(0, 0, text);
    int inkedRows = 0;
    for (int y = 0; y < 100; ++y) {
        bool inked = false;
        for (int x = 0; x < 300 && !inked; ++x)
            inked = (canvas.image().pixel(x, y) & 0xffffff) != 0;
        inkedRows += inked;
    }
    // At least 10 inked rows shows the text was drawn at a readable size, not a row or two high.
    EXPECT_GE(inkedRows, 10);
}

// Qt measures text in 26.6 fixed point, which ends at this many pixels.
constexpr qint64 kFixedPointLimit = qint64(1) << 25;

FontSet withLargeEntryFont()
{
    FontSet fonts;
    // Font 4, read back below through entryFont(), is set to 200 pixels. At that size, 200,000 W's
    // pass kFixedPointLimit, which is 33,554,432 pixels.
    fonts.font(4).height = -200;
    return fonts;
}

TEST(QImageCanvas, VeryLongTextsKeepTheirWidth)
{
    // Texts wider than Qt's fixed-point range once came back with a negative width.
    struct Case {
        const char *name;
        QString unit;
        qsizetype repeats;
        bool beyondFixedPoint;
    };
    const std::vector<Case> cases = {
        {"letters", QStringLiteral("W"), 200'000, true},
        // Three code units a unit: a text cut every 4096 code units is cut inside a pair,
        // which Qt then measures as two broken characters.
        {"surrogate pairs", QStringLiteral("\U0001F600a"), 5'000, false},
    };
    QImageCanvas canvas(300, 100);
    canvas.assignFont(withLargeEntryFont().entryFont());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The expected width is one unit's width times the repeats. It is computed in 64 bits, so
        // the product itself cannot overflow int.
        const qint64 expected = qint64(canvas.textWidth(c.unit)) * c.repeats;
        ASSERT_GT(expected, 0);
        // Checks that each case really lies on the side of the limit it is meant to test.
        EXPECT_EQ(expected > kFixedPointLimit, c.beyondFixedPoint);
        EXPECT_EQ(canvas.textWidth(c.unit.repeated(c.repeats)), expected);
    }
}

TEST(QImageCanvas, VeryLongEntryIsRightAlignedLeftOfThePicture)
{
    CreditsDocument document;
    document.addSection(QStringLiteral("Grafik"));
    document.addChild(document.nodeAt(0), QString(200'000, QLatin1Char('W')));
    const RenderedPicture picture = render(document, withLargeEntryFont());
    // Boxes run title 1, title 2, section, entry, so index 3 is the entry.
    const QRect entry = picture.boxes[3]; // after the two titles and the section
    EXPECT_GT(entry.width(), kFixedPointLimit);
    // Right-aligned: its right edge lands on column 300 although it starts far left of column 0.
    EXPECT_EQ(entry.x() + entry.width(), 300);
}

TEST(QImageCanvas, VeryLongEntryShowsTheSameEndAsAShortOne)
{
    // Qt places the glyphs of one drawn text in fixed point too; drawn whole, the end of an
    // entry this long came out as scattered glyphs.
    const auto entryRows = [](qsizetype repeats) {
        CreditsDocument document;
        document.addSection(QStringLiteral("Grafik"));
        document.addChild(document.nodeAt(0),
                          QString(repeats, QLatin1Char('W')) + QStringLiteral("Ende"));
        const RenderedPicture picture = render(document, withLargeEntryFont());
        const QRect entry = picture.boxes[3];
        // Keeps only the entry's rows at full picture width. Being right-aligned, they show just
        // the last W's and Ende.
        return picture.image.copy(0, entry.y(), 300, entry.height());
    };
    const QImage shortEntry = entryRows(10);
    QImage black(shortEntry.size(), shortEntry.format());
    black.fill(Qt::black);
    // The short entry must show ink; otherwise two equal images would prove nothing.
    ASSERT_NE(shortEntry, black);
    EXPECT_EQ(entryRows(200'000), shortEntry);
}

TEST(QImageCanvas, LargeTitleLooksTheSameWhateverWasDrawnBefore)
{
    // Qt draws glyphs above 64 pixels from their outlines. Smoothed text in another size of
    // the same font file, as the windows draw their captions, must not change them.
    const auto drawTitle = [] {
        QImageCanvas canvas(300, 120);
        canvas.assignFont(FontSet().title2Font());
        canvas.drawText(0, 0, QStringLiteral("Credits Wg"));
        return canvas.image();
    };
    const QImage first = drawTitle();
    // Smoothed captions at 11 and 30 pixels, drawn with a separate QPainter in the title font's
    // family between two drawings of the title.
    for (const int captionSize : {11, 30}) {
        QImage caption(300, 60, QImage::Format_RGB32);
        QPainter painter(&caption);
        QFont captionFont(FontSet().title2Font().name);
        captionFont.setPixelSize(captionSize);
        painter.setFont(captionFont);
        painter.drawText(0, 40, QStringLiteral("Gib den neuen Text ein:"));
        painter.end();
        // The title drawn again must match the first drawing pixel for pixel.
        EXPECT_EQ(drawTitle(), first) << "after a caption of " << captionSize << " pixels";
    }
}
