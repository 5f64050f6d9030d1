#pragma once

#include "export/PictureCommands.h"
#include "render/BlockSource.h"

#include <QImage>

#include <map>
#include <vector>

// Plays picture commands the way the RPG Maker 2000/2003 runtime does, frame by frame at 60
// frames per second, so that the scrolling can be watched before anything is imported.
class ScrollSimulation {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kScreenWidth = 320;
    static constexpr int kScreenHeight = 240;

    struct Picture {
        int block = 0;
        double x = 0;
        double y = 0;
        double targetX = 0;
        double targetY = 0;
        int framesLeft = 0;

        // Top-left corner of the 300 x 400 block on the screen.
        int left() const { return int(x) - 150; }
        int top() const { return int(y) - 200; }
    };

    explicit ScrollSimulation(std::vector<PictureCommand> commands);

    // Frames from the first command until the last waiting move has ended.
    int totalFrames() const { return m_totalFrames; }
    int frame() const { return m_frame; }

    // Puts the simulation at the given frame (0 to totalFrames()).
    void seek(int frame);
    // One frame forward; does nothing at the end.
    void step();

    // The pictures shown, by picture number.
    const std::map<int, Picture> &pictures() const { return m_pictures; }

    // The screen at the current frame: black, with the blocks shown taken from blocks and
    // drawn in picture-number order, their black (palette index 0) pixels left transparent.
    // A block the source has no image for is not drawn.
    QImage screen(const BlockSource &blocks) const;

private:
    void restart();
    void runCommandsUntilWait();
    void movePictures();

    std::vector<PictureCommand> m_commands;
    std::size_t m_next = 0;
    int m_waitFrames = 0;
    int m_frame = 0;
    int m_totalFrames = 0;
    std::map<int, Picture> m_pictures;
};
