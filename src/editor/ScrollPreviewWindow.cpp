/*
 * Plays the scroll of the credits pictures as the game shows them. A ScrollSimulation built from
 * the generated picture commands decides what each frame's screen holds, and showFrame draws that
 * screen at twice its size. A timer calls advance with the real time elapsed, scaled by the chosen
 * speed. Play, restart and the slider all move the simulation through seek or play, and each of
 * them ends in showFrame, which keeps the slider, time label and play button in step. Showing the
 * window starts playback, and closing it stops the timer.
 */
#include "editor/ScrollPreviewWindow.h"

#include "editor/WindowFont.h"
#include "export/Blocks.h"
#include "export/EndingCommands.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each screen pixel is drawn as a 2 x 2 square, scaled without smoothing in showFrame.
constexpr int kScale = 2;
constexpr QSize kScreenSize(ScrollSimulation::kScreenWidth *kScale,
                            ScrollSimulation::kScreenHeight *kScale);
// Fast enough for every frame of the game at normal speed.
constexpr int kTickMs = 15;
// The speed factors offered in the speed choice; each item stores its factor as data for speed().
constexpr int kSpeeds[] = {1, 2, 4};

std::vector<PictureCommand> commandsFor(int blocks, const ScrollOptions &options)
{
    // The commands need names, the simulation only the block numbers.
    const QString base = QStringLiteral("credits");
    return EndingCommands::commands(blockPictureNames(base, blocks), options, base);
}

// The runtime shows a picture centred where it is put: a background of another size than the
// screen is centred on it.
QImage onScreen(const QImage &background)
{
    // A null background passes through unchanged.
    if (background.isNull())
        return background;
    QImage screen(ScrollSimulation::kScreenWidth, ScrollSimulation::kScreenHeight,
                  QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    // The offsets are halves of the size difference; a background larger than the screen gets
    // negative offsets and is cut equally on both sides.
    painter.drawImage((screen.width() - background.width()) / 2,
                      (screen.height() - background.height()) / 2, background);
    return screen;
}

// The original runtime shows 16 bits a pixel: 5 for red and blue, 6 for green.
QImage asRuntimeShowsIt(const QImage &screen)
{
    // Converting down and back drops the low bits each channel cannot keep, while the label still
    // gets a 32-bit image.
    return screen.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
}

QString playingTime(int frame)
{
    const int seconds = frame / ScrollSimulation::kFramesPerSecond;
    // Only whole seconds are shown, with the seconds padded to two digits: 75 seconds give "1:15".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ScrollPreviewWindow::ScrollPreviewWindow(BlockSource blocks, int blockCount,
                                         const ScrollOptions &options, const QImage &background,
                                         QWidget *parent)
    : QDialog(parent),
      // Block 0 is the background. The last picture holds transparent rows below the last
      // block, not a block of its own.
      m_blocks([blocks = std::move(blocks), blockCount,
                background = onScreen(background)](int block) {
          if (block == 0)
              return background;
          // Any number above blockCount gets a null image, without a call into blocks.
          return block <= blockCount ? blocks(block) : QImage();
      }),
      m_simulation(commandsFor(blockCount, options))
{
    setObjectName(QStringLiteral("scrollPreviewWindow"));
    setWindowTitle(tr("RPG-Maker 2000 - Rollbild - Abspann"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont());
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMs);
    // restart returns the milliseconds since the last start and starts timing again, so each tick
    // passes exactly the time since the one before.
    connect(&m_timer, &QTimer::timeout, this, [this] { advance(m_clock.restart()); });
    createControls();
    // Fixes the dialog at the size its contents need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The screen, time and button text are filled before the window is first shown.
    showFrame();
}

void ScrollPreviewWindow::createControls()
{
    m_screen = new QLabel(this);
    m_screen->setObjectName(QStringLiteral("screen"));
    m_screen->setFixedSize(kScreenSize);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_screen);
    layout->addWidget(createPlaybackBar());
}

QWidget *ScrollPreviewWindow::createPlaybackBar()
{
    auto *bar = new QWidget(this);
    m_playButton = new QPushButton(bar);
    m_playButton->setObjectName(QStringLiteral("playButton"));
    m_restartButton = new QPushButton(tr("Von vorn"), bar);
    m_restartButton->setObjectName(QStringLiteral("restartButton"));
    m_positionSlider = new QSlider(Qt::Horizontal, bar);
    m_positionSlider->setObjectName(QStringLiteral("positionSlider"));
    // The slider spans every frame, the last one included. Arrow keys move it one second and page
    // keys ten seconds.
    m_positionSlider->setRange(0, m_simulation.totalFrames());
    m_positionSlider->setSingleStep(ScrollSimulation::kFramesPerSecond);
    m_positionSlider->setPageStep(10 * ScrollSimulation::kFramesPerSecond);
    m_timeLabel = new QLabel(bar);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_speedChoice = new QComboBox(bar);
    m_speedChoice->setObjectName(QStringLiteral("speedChoice"));
    for (const int speed : kSpeeds)
        m_speedChoice->addItem(QStringLiteral("%1x").arg(speed), speed);
    m_colourChoice = new QComboBox(bar);
    m_colourChoice->setObjectName(QStringLiteral("colourChoice"));
    m_colourChoice->addItems({tr("genau"), tr("wie im Spiel (16 Bit)")});
    m_colourChoice->setToolTip(tr("Das Original-RPG_RT zeigt Farben mit 16 Bit (5 Bit Rot, 6 Bit "
                                  "Grün, 5 Bit Blau); EasyRPG Player zeigt sie genau."));

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_playButton);
    layout->addWidget(m_restartButton);
    layout->addWidget(m_positionSlider, 1);
    layout->addWidget(m_timeLabel);
    layout->addWidget(new QLabel(tr("Tempo:"), bar));
    layout->addWidget(m_speedChoice);
    layout->addWidget(new QLabel(tr("Farben:"), bar));
    layout->addWidget(m_colourChoice);

    connect(m_playButton, &QPushButton::clicked, this, &ScrollPreviewWindow::togglePlaying);
    connect(m_restartButton, &QPushButton::clicked, this, &ScrollPreviewWindow::restart);
    connect(m_positionSlider, &QSlider::valueChanged, this, &ScrollPreviewWindow::seek);
    // Switching colours redraws the current frame without moving it.
    connect(m_colourChoice, &QComboBox::currentIndexChanged, this, &ScrollPreviewWindow::showFrame);
    return bar;
}

void ScrollPreviewWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for starts playback; spontaneous show events, such as restoring
    // from minimised, leave playback as it was.
    if (!event->spontaneous())
        play();
}

void ScrollPreviewWindow::done(int result)
{
    // Without this, ticks would keep advancing and redrawing a closed window.
    m_timer.stop();
    QDialog::done(result);
}

void ScrollPreviewWindow::togglePlaying()
{
    if (isPlaying())
        pause();
    else
        play();
}

void ScrollPreviewWindow::play()
{
    // At the end, playing again starts from the beginning.
    if (frame() >= m_simulation.totalFrames())
        m_simulation.seek(0);
    // The fraction left from before and the clock are reset, so time spent paused never counts as
    // elapsed.
    m_pendingMilliframes = 0;
    m_clock.start();
    m_timer.start();
    showFrame();
}

void ScrollPreviewWindow::pause()
{
    m_timer.stop();
    showFrame();
}

void ScrollPreviewWindow::restart()
{
    seek(0);
}

void ScrollPreviewWindow::seek(int frame)
{
    m_simulation.seek(frame);
    m_pendingMilliframes = 0;
    showFrame();
}

void ScrollPreviewWindow::advance(qint64 elapsedMs)
{
    // Counted in thousandths of a frame, so that the parts of many short ticks add up exactly.
    m_pendingMilliframes += elapsedMs * speed() * ScrollSimulation::kFramesPerSecond;
    const qint64 frames = m_pendingMilliframes / 1000;
    m_pendingMilliframes %= 1000;
    // Clamped so the frame never passes totalFrames; once the end is reached the timer stops, and
    // the next play starts again from frame 0.
    m_simulation.seek(int(std::min<qint64>(frame() + frames, m_simulation.totalFrames())));
    if (frame() >= m_simulation.totalFrames())
        m_timer.stop();
    showFrame();
}

int ScrollPreviewWindow::speed() const
{
    return m_speedChoice->currentData().toInt();
}

void ScrollPreviewWindow::showFrame()
{
    QImage screen = m_simulation.screen(m_blocks);
    // Index 1 is the 16-bit colour choice.
    if (m_colourChoice->currentIndex() == 1)
        screen = asRuntimeShowsIt(screen);
    m_screen->setPixmap(QPixmap::fromImage(
        screen.scaled(kScreenSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    // Without the blocker, setValue would emit valueChanged and re-enter seek, which would zero
    // m_pendingMilliframes on every tick.
    const QSignalBlocker blocker(m_positionSlider);
    m_positionSlider->setValue(frame());
    m_timeLabel->setText(QStringLiteral("%1 / %2").arg(playingTime(frame()),
                                                       playingTime(m_simulation.totalFrames())));
    // The button names the action a click would take.
    m_playButton->setText(isPlaying() ? tr("Anhalten") : tr("Abspielen"));
}
