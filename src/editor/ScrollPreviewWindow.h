#pragma once

#include "export/ScrollOptions.h"
#include "export/ScrollSimulation.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// Plays the credits as the game will show them: the blocks moved by the commands the installer
// writes, on the 320 x 240 game screen drawn twice as large with hard pixel edges, in exact
// colours or in those of the original runtime. The frames come from
// the simulation; the window only chooses which frame to draw and when.
class ScrollPreviewWindow : public QDialog {
    Q_OBJECT

public:
    // blocks gives the 300 x 400 pictures 1 to blockCount, in the order they are shown; it is
    // asked for the blocks of each frame drawn, so it must outlive the window. The ending runs
    // as options make the installer write it; background is the game's picture behind the
    // credits, where the options name one (black where it is null).
    ScrollPreviewWindow(BlockSource blocks, int blockCount, const ScrollOptions &options = {},
                        const QImage &background = {}, QWidget *parent = nullptr);

    int frame() const { return m_simulation.frame(); }
    bool isPlaying() const { return m_timer.isActive(); }
    // Moves the playback on by elapsedMs of wall time at the chosen speed. The speed changes
    // only how fast the frames are drawn, never the frames themselves.
    void advance(qint64 elapsedMs);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void createControls();
    QWidget *createPlaybackBar();
    void togglePlaying();
    void play();
    void pause();
    void restart();
    void seek(int frame);
    void showFrame();
    int speed() const;

    BlockSource m_blocks;
    ScrollSimulation m_simulation;
    QTimer m_timer;
    QElapsedTimer m_clock;
    // The part of a frame earned by elapsed time but not yet stepped, in thousandths.
    qint64 m_pendingMilliframes = 0;

    QLabel *m_screen = nullptr;
    QPushButton *m_playButton = nullptr;
    QPushButton *m_restartButton = nullptr;
    QSlider *m_positionSlider = nullptr;
    QLabel *m_timeLabel = nullptr;
    QComboBox *m_speedChoice = nullptr;
    QComboBox *m_colourChoice = nullptr; // exact, or in the 16 bits of the original runtime
};
