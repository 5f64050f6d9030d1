/*
 * Replays picture commands frame by frame. runCommandsUntilWait() runs commands until a waiting
 * Move or a Wait sets a frame count. step() moves the pictures one frame and resumes the commands
 * when that count runs out. seek() goes back by restarting from frame 0 and stepping forward.
 * screen() draws the current picture states from a block source.
 */
#include "export/ScrollSimulation.h"

#include <QPainter>

namespace {

// 60 frames per second gives 6 frames per tenth.
constexpr int kFramesPerTenth = ScrollSimulation::kFramesPerSecond / 10;

// Only waiting moves and waits hold the command list up; a move without wait runs beside later
// commands and adds no frames. For example, a waiting Move of 140 tenths counts 840 frames.
int frameCount(const std::vector<PictureCommand> &commands)
{
    int frames = 0;
    for (const PictureCommand &command : commands) {
        if ((command.kind == PictureCommand::Kind::Move && command.wait) ||
            command.kind == PictureCommand::Kind::Wait)
            frames += command.tenths * kFramesPerTenth;
    }
    return frames;
}

// The block with its black pixels made transparent, as the runtime shows a picture whose
// transparent colour is palette index 0.
QImage transparentBlack(const QImage &block)
{
    // ARGB32 gives the pixels an alpha channel to clear.
    QImage image = block.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The alpha is masked off, so every black pixel becomes 0, fully transparent.
            if ((line[x] & 0xffffff) == 0)
                line[x] = 0;
        }
    }
    return image;
}

} // namespace

ScrollSimulation::ScrollSimulation(std::vector<PictureCommand> commands)
    : m_commands(std::move(commands)), m_totalFrames(frameCount(m_commands))
{
    // Running the commands up to the first wait means frame 0 already shows the first pictures.
    restart();
}

void ScrollSimulation::restart()
{
    m_pictures.clear();
    m_next = 0;
    m_waitFrames = 0;
    m_frame = 0;
    runCommandsUntilWait();
}

void ScrollSimulation::seek(int frame)
{
    // Picture states cannot be rewound, so an earlier frame is reached by replaying from the
    // start.
    if (frame < m_frame)
        restart();
    while (m_frame < frame && m_frame < m_totalFrames)
        step();
}

void ScrollSimulation::step()
{
    if (m_frame >= m_totalFrames)
        return;
    movePictures();
    ++m_frame;
    // When a wait ends, the next commands run in the same step, so their effects are visible at
    // that frame.
    if (m_waitFrames > 0 && --m_waitFrames == 0)
        runCommandsUntilWait();
}

void ScrollSimulation::runCommandsUntilWait()
{
    // A Wait, or a waiting Move, of 0 tenths sets no count, and the loop goes on to the next
    // command.
    while (m_next < m_commands.size() && m_waitFrames == 0) {
        const PictureCommand &command = m_commands[m_next++];
        switch (command.kind) {
        case PictureCommand::Kind::Show:
            // A Show replaces any picture of the same number. It starts at rest, with its target
            // equal to its position.
            m_pictures[command.pictureNumber] =
                Picture{command.block,     command.blocks,    command.transparent,
                        double(command.x), double(command.y), double(command.x),
                        double(command.y), 0};
            break;
        case PictureCommand::Kind::Move: {
            Picture &picture = m_pictures[command.pictureNumber];
            picture.targetX = command.x;
            picture.targetY = command.y;
            picture.framesLeft = command.tenths * kFramesPerTenth;
            if (command.wait)
                m_waitFrames = picture.framesLeft;
            break;
        }
        case PictureCommand::Kind::Erase:
            // Erasing a number that is not shown changes nothing.
            m_pictures.erase(command.pictureNumber);
            break;
        case PictureCommand::Kind::Wait:
            m_waitFrames = command.tenths * kFramesPerTenth;
            break;
        default: // music and the way the game goes on change nothing on the screen
            break;
        }
    }
}

void ScrollSimulation::movePictures()
{
    for (auto &[number, picture] : m_pictures) {
        if (picture.framesLeft == 0)
            continue;
        --picture.framesLeft;
        if (picture.framesLeft == 0) {
            picture.x = picture.targetX;
            picture.y = picture.targetY;
        } else {
            // Each frame covers the remaining distance divided by the frames still left, this one
            // included. Moving y from 440 to 40 over 840 frames gives equal steps of about -0.476,
            // and the last frame snaps to the target exactly.
            picture.x += (picture.targetX - picture.x) / (picture.framesLeft + 1);
            picture.y += (picture.targetY - picture.y) / (picture.framesLeft + 1);
        }
    }
}

QImage ScrollSimulation::screen(const BlockSource &blocks) const
{
    QImage screen(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    // std::map iterates in ascending key order, so higher picture numbers are painted last.
    for (const auto &[number, picture] : m_pictures) { // ascending: higher numbers on top
        if (picture.block == 0) {
            const QImage background = blocks(0);
            if (background.isNull())
                painter.fillRect(picture.left(), picture.top(), picture.width(), picture.height(),
                                 Qt::black);
            else
                painter.drawImage(picture.left(), picture.top(), background);
            continue;
        }
        // Each stacked block is drawn 400 pixels below the one before, through blockTop().
        for (int block = picture.block; block < picture.block + picture.blocks; ++block) {
            const QImage image = blocks(block);
            if (!image.isNull())
                painter.drawImage(picture.left(), picture.blockTop(block),
                                  picture.transparent ? transparentBlack(image) : image);
        }
    }
    return screen;
}
