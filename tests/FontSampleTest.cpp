/*
 * Checks where samplePosition places a text of a given size in an image strip for each alignment,
 * and that drawSample first fills the whole strip black and then draws the text once, at that
 * position and in the given font, on a RecordingCanvas.
 */
#include "render/FontSample.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char *what;
    QSize image;
    QSize text;
    SampleAlignment alignment;
    QPoint expected;
};

// Each half is truncated separately: the centred x is 409/2 − 100/2 = 204 − 50 = 154, and y is
// 33/2 − 21/2 = 16 − 10 = 6. Y is always centred, so it goes negative for a taller text (16 − 20 =
// −4). Right alignment puts the end on the edge (409 − 500 = −91), and left stays at x 0.
const PlacementCase kPlacements[] = {
    {"centred", {409, 73}, {100, 31}, SampleAlignment::Centre, {154, 21}},
    {"odd sizes truncate each half", {409, 33}, {101, 21}, SampleAlignment::Centre, {154, 6}},
    {"left", {409, 33}, {100, 30}, SampleAlignment::Left, {0, 1}},
    {"right end on the right edge", {409, 33}, {100, 30}, SampleAlignment::Right, {309, 1}},
    {"taller than the strip", {409, 33}, {50, 40}, SampleAlignment::Left, {0, -4}},
    {"centred and wider", {409, 33}, {500, 30}, SampleAlignment::Centre, {-46, 1}},
    {"left and wider", {409, 33}, {500, 30}, SampleAlignment::Left, {0, 1}},
    {"right and wider", {409, 33}, {500, 30}, SampleAlignment::Right, {-91, 1}},
};

} // namespace

TEST(FontSample, PlacesTheSampleInItsStrip)
{
    for (const PlacementCase &c : kPlacements) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(samplePosition(c.image, c.text, c.alignment), c.expected);
    }
}

TEST(FontSample, BlackensTheStripThenDrawsTheSampleInTheFont)
{
    RecordingCanvas canvas;
    canvas.setBrushColor(Qt::black);
    canvas.setPen(Qt::black, PenStyle::Solid);
    CreditsFont font;
    font.height = -40;
    font.color = Qt::green;

    drawSample(canvas, {409, 33}, font, QStringLiteral("Eintrag"), SampleAlignment::Right);

    ASSERT_EQ(canvas.rectangles().size(), 1);
    EXPECT_EQ(canvas.rectangles()[0].rect, QRect(0, 0, 409, 33));
    EXPECT_EQ(canvas.rectangles()[0].fill, QColor(Qt::black));
    ASSERT_EQ(canvas.texts().size(), 1);
    const RecordingCanvas::DrawnText &text = canvas.texts()[0];
    // Seven characters of 20 pixels in a cell 50 high.
    EXPECT_EQ(QPoint(text.x, text.y), QPoint(409 - 140, 16 - 25));
    EXPECT_EQ(text.font, font);
}
