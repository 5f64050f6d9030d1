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
        int block = 0; // the picture's top block; 0 for a full-screen background
        int blocks = 1;
        bool transparent = true;
        double x = 0;
        double y = 0;
        double targetX = 0;
        double targetY = 0;
        int framesLeft = 0;

        int width() const { return block == 0 ? kScreenWidth : 300; }
        int height() const { return block == 0 ? kScreenHeight : 400 * blocks; }
        // Top-left corner on the screen: the runtime cuts the centre toward zero.
        int left() const { return int(x) - width() / 2; }
        int top() const { return int(y) - height() / 2; }
        // The top of the picture's block number (from block on), as top() places it.
        int blockTop(int number) const { return top() + 400 * (number - block); }
    };

    explicit ScrollSimulation(std::vector<PictureCommand> commands);

    // Frames from the first command until the last waiting move or wait has ended.
    int totalFrames() const { return m_totalFrames; }
    int frame() const { return m_frame; }

    // Puts the simulation at the given frame (0 to totalFrames()).
    void seek(int frame);
    // One frame forward; does nothing at the end.
    void step();

    // The pictures shown, by picture number.
    const std::map<int, Picture> &pictures() const { return m_pictures; }

    // The screen at the current frame: black, with the blocks shown taken from blocks and
    // drawn in picture-number order, their black (palette index 0) pixels left transparent
    // unless the picture is shown without its transparent colour. A background (block 0) is
    // drawn as blocks gives it, or black where that image is null; a block the source has no
    // image for is not drawn.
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
