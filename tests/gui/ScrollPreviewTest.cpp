// The scroll preview window: the game screen it draws and the playback controls.

#include "EditorHarness.h"
#include "editor/ScrollPreviewWindow.h"
#include "export/Blocks.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

namespace {

constexpr int kBlocks = 3;
// Three blocks: the first move, two hand-overs and the last move out, 14 s each.
constexpr int kTotalFrames = 4 * 14 * 60;

// Block n is filled with a colour of its own and has a white line across its top row, so
// that every visible block and its position can be told from the screen.
QImage numberedBlock(int n)
{
    QImage block(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
    block.fill(qRgb(40 * n, 0, 0));
    for (int x = 0; x < kBlockWidth; ++x)
        block.setPixel(x, 0, qRgb(255, 255, 255));
    return block;
}

struct PreviewWindow {
    PreviewWindow() : window(numberedBlock, kBlocks)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("scroll preview not exposed");
    }
    template <typename T> T *control(const char *name) const
    {
        return window.findChild<T *>(QLatin1StringView(name));
    }
    void click(const char *name) const
    {
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    }
    // Paused at frame 0, whatever the timer did since the window opened.
    void stopAtStart() const
    {
        if (window.isPlaying())
            click("playButton");
        click("restartButton");
    }
    QImage screen() const
    {
        return control<QLabel>("screen")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QString time() const { return control<QLabel>("timeLabel")->text(); }

    ScrollPreviewWindow window;
};

} // namespace

class ScrollPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void opensPlaying();
    void speedChangesOnlyWallTime_data();
    void speedChangesOnlyWallTime();
    void playsToTheEndAndStartsAgain();
    void sliderSeeks_data();
    void sliderSeeks();
    void screenIsTwiceTheGameScreenWithHardEdges();
    void runtimeColoursHaveSixteenBits();
};

void ScrollPreviewTest::opensPlaying()
{
    PreviewWindow preview;

    QVERIFY(preview.window.isPlaying());
    QCOMPARE(preview.control<QPushButton>("playButton")->text(), QStringLiteral("Anhalten"));
    QCOMPARE(preview.control<QLabel>("screen")->size(), QSize(640, 480));
    QCOMPARE(preview.control<QSlider>("positionSlider")->maximum(), kTotalFrames);

    preview.click("playButton");

    QVERIFY(!preview.window.isPlaying());
    QCOMPARE(preview.control<QPushButton>("playButton")->text(), QStringLiteral("Abspielen"));
}

void ScrollPreviewTest::speedChangesOnlyWallTime_data()
{
    QTest::addColumn<int>("speedIndex");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("time");

    QTest::newRow("1x, one second") << 0 << 1000 << 1 << 60 << "0:01 / 0:56";
    QTest::newRow("2x, one second") << 1 << 1000 << 1 << 120 << "0:02 / 0:56";
    QTest::newRow("4x, one second") << 2 << 1000 << 1 << 240 << "0:04 / 0:56";
    // 0.6 frames a tick: the parts add up instead of getting lost.
    QTest::newRow("1x, hundred ticks of 10 ms") << 0 << 10 << 100 << 60 << "0:01 / 0:56";
    QTest::newRow("4x, past the end") << 2 << 20000 << 1 << kTotalFrames << "0:56 / 0:56";
}

void ScrollPreviewTest::speedChangesOnlyWallTime()
{
    QFETCH(int, speedIndex);
    QFETCH(int, stepMs);
    QFETCH(int, steps);
    QFETCH(int, frame);
    QFETCH(QString, time);

    PreviewWindow preview;
    preview.stopAtStart();
    auto *speed = preview.control<QComboBox>("speedChoice");
    QCOMPARE(speed->count(), 3);
    QTest::keyClick(speed, Qt::Key_Home);
    for (int i = 0; i < speedIndex; ++i)
        QTest::keyClick(speed, Qt::Key_Down);
    const QString speedText = speed->currentText();

    for (int i = 0; i < steps; ++i)
        preview.window.advance(stepMs);

    QCOMPARE(speedText, QStringLiteral("%1x").arg(1 << speedIndex));
    QCOMPARE(preview.window.frame(), frame);
    QCOMPARE(preview.control<QSlider>("positionSlider")->value(), frame);
    QCOMPARE(preview.time(), time);
}

void ScrollPreviewTest::playsToTheEndAndStartsAgain()
{
    PreviewWindow preview;

    preview.window.advance(60 * 1000);

    QCOMPARE(preview.window.frame(), kTotalFrames);
    QVERIFY(!preview.window.isPlaying());
    QCOMPARE(preview.control<QPushButton>("playButton")->text(), QStringLiteral("Abspielen"));

    preview.click("playButton");

    QVERIFY(preview.window.isPlaying());
    QVERIFY(preview.window.frame() < kTotalFrames);
}

void ScrollPreviewTest::sliderSeeks_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("time");

    QTest::newRow("end") << QList<int>{Qt::Key_End} << kTotalFrames << "0:56 / 0:56";
    QTest::newRow("back from the end")
        << QList<int>{Qt::Key_End, Qt::Key_PageDown} << kTotalFrames - 600 << "0:46 / 0:56";
    QTest::newRow("one second on") << QList<int>{Qt::Key_Right} << 60 << "0:01 / 0:56";
    QTest::newRow("back to the start")
        << QList<int>{Qt::Key_PageUp, Qt::Key_Home} << 0 << "0:00 / 0:56";
}

void ScrollPreviewTest::sliderSeeks()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, frame);
    QFETCH(QString, time);

    PreviewWindow preview;
    preview.stopAtStart();
    auto *slider = preview.control<QSlider>("positionSlider");

    for (const int key : keys)
        QTest::keyClick(slider, Qt::Key(key));

    QCOMPARE(preview.window.frame(), frame);
    QCOMPARE(preview.time(), time);
}

void ScrollPreviewTest::screenIsTwiceTheGameScreenWithHardEdges()
{
    PreviewWindow preview;
    preview.stopAtStart();

    // At the end of the first move block 1 stands at (160, 40): its top row lies 160 rows
    // above the screen, its bottom row is the screen's last.
    preview.control<QSlider>("positionSlider")->setValue(14 * 60);
    QImage screen = preview.screen();

    QCOMPARE(screen.size(), QSize(640, 480));
    for (const QPoint pixel : {QPoint(20, 0), QPoint(21, 1), QPoint(619, 479), QPoint(300, 240)})
        QCOMPARE(screen.pixel(pixel), qRgb(40, 0, 0));
    // Black beside the block, which leaves ten game pixels free on either side; the very next
    // screen column is already black, so nothing was smoothed.
    QCOMPARE(screen.pixel(19, 100), qRgb(0, 0, 0));
    QCOMPARE(screen.pixel(620, 100), qRgb(0, 0, 0));

    // Half-way through the first hand-over block 2 has come up, its white top row right
    // below block 1's last row: no black gap between them.
    preview.control<QSlider>("positionSlider")->setValue(14 * 60 + 7 * 60);
    screen = preview.screen();
    int whiteRow = -1;
    for (int y = 0; y < screen.height() && whiteRow < 0; ++y) {
        if (screen.pixel(320, y) == qRgb(255, 255, 255))
            whiteRow = y;
    }
    QVERIFY(whiteRow > 0 && whiteRow % 2 == 0);
    QCOMPARE(screen.pixel(320, whiteRow + 1), qRgb(255, 255, 255));
    QCOMPARE(screen.pixel(320, whiteRow - 1), qRgb(40, 0, 0));
    QCOMPARE(screen.pixel(320, whiteRow + 2), qRgb(80, 0, 0));
}

void ScrollPreviewTest::runtimeColoursHaveSixteenBits()
{
    PreviewWindow preview;
    preview.stopAtStart();
    preview.control<QSlider>("positionSlider")->setValue(14 * 60);
    auto *colours = preview.control<QComboBox>("colourChoice");
    QCOMPARE(colours->currentText(), QStringLiteral("genau"));
    QCOMPARE(preview.screen().pixel(300, 240), qRgb(40, 0, 0));

    colours->setCurrentIndex(1);
    QCOMPARE(colours->currentText(), QStringLiteral("wie im Spiel (16 Bit)"));
    // 40 keeps its top five bits, 00101, shown as 00101001: the runtime's red is 41.
    QCOMPARE(preview.screen().pixel(300, 240), qRgb(41, 0, 0));
    QCOMPARE(preview.window.frame(), 14 * 60);
}

QTEST_MAIN(ScrollPreviewTest)
#include "ScrollPreviewTest.moc"
