#include "export/EndingCommands.h"

#include "core/Errors.h"
#include "export/Blocks.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kCentreX = kScreenWidth / 2;
// Centres of a picture of two blocks: its first block's top at the screen's bottom edge, its
// second block's top there (the first one just gone), and half-way between with the second
// block's middle on the screen's middle line.
constexpr int kFirstBlockBelowY = kScreenHeight + kBlockHeight;
constexpr int kSecondBlockBelowY = kScreenHeight;
constexpr int kSecondBlockGoneY = kScreenHeight - kBlockHeight;
constexpr int kBlockMidScreenOffset = (kScreenHeight - kBlockHeight) / 2 - kSecondBlockGoneY;

PictureCommand show(int number, int block, const QString &fileName, int y)
{
    PictureCommand command{PictureCommand::Kind::Show, number, block, fileName, kCentreX, y};
    command.blocks = 2;
    return command;
}

PictureCommand move(int number, int y, int tenths)
{
    return {PictureCommand::Kind::Move, number, 0, QString(), kCentreX, y, tenths, true};
}

PictureCommand simple(PictureCommand::Kind kind, int number = 0, int tenths = 0,
                      const QString &fileName = QString())
{
    PictureCommand command{kind, number, 0, fileName};
    command.tenths = tenths;
    return command;
}

// The first part of a rise from fromY, at the pace of the whole: up to where the block arriving
// has its middle on the screen's middle line (four fifths of the way). Returns its tenths.
int riseToMiddle(std::vector<PictureCommand> &out, int number, int fromY, int tenths)
{
    const int holdY = fromY - kBlockHeight + kBlockMidScreenOffset;
    const int firstPart = (tenths * (fromY - holdY) + kBlockHeight / 2) / kBlockHeight;
    out.push_back(move(number, holdY, firstPart));
    return firstPart;
}

// One block height in tenths, stopping for hold tenths where the block arriving has its middle
// on the screen's middle line.
void rise(std::vector<PictureCommand> &out, int number, int fromY, int tenths, int holdTenths)
{
    const int toY = fromY - kBlockHeight;
    if (holdTenths <= 0) {
        out.push_back(move(number, toY, tenths));
        return;
    }
    const int firstPart = riseToMiddle(out, number, fromY, tenths);
    out.push_back(simple(PictureCommand::Kind::Wait, 0, holdTenths));
    out.push_back(move(number, toY, tenths - firstPart));
}

// How the game goes on once the credits are over.
void addEnding(std::vector<PictureCommand> &out, ScrollOptions::Ending ending)
{
    if (ending == ScrollOptions::Ending::Title)
        out.push_back(simple(PictureCommand::Kind::ReturnToTitle));
    else if (ending == ScrollOptions::Ending::GameOver)
        out.push_back(simple(PictureCommand::Kind::GameOver));
}

} // namespace

namespace EndingCommands {

Pictures pictures(const ScrollOptions &options)
{
    constexpr int kNone = std::numeric_limits<int>::max();
    const int first = options.firstPicture;
    const int second = options.secondPicture;
    Pictures numbers;
    int below = 0;
    if (options.background != ScrollOptions::Background::Map) {
        below = options.backgroundPicture;
        if (below == 0) {
            const int lowest = std::min(first > 0 ? first : kNone, second > 0 ? second : kNone);
            below = lowest == kNone ? 1 : lowest - 1;
        }
        numbers.background = below;
    }
    numbers.first = first > 0 ? first : below + 1;
    numbers.second = second > 0 ? second : numbers.first + 1;
    if (numbers.first == numbers.second)
        throw AbspannwerkError(
            QCoreApplication::translate(
                "EndingCommands",
                "Die beiden Bilder des Abspanns brauchen verschiedene Nummern, nicht "
                "zweimal %1")
                .arg(numbers.first));
    if (numbers.background &&
        (*numbers.background < 1 || *numbers.background >= std::min(numbers.first, numbers.second)))
        throw AbspannwerkError(
            QCoreApplication::translate(
                "EndingCommands",
                "Das Hintergrundbild braucht eine Nummer ab 1 unter denen des Abspanns "
                "(%1 und %2), denn höhere Nummern liegen oben")
                .arg(numbers.first)
                .arg(numbers.second));
    return numbers;
}

QString blackPictureName(const QString &base)
{
    return base + QStringLiteral("_schwarz");
}

QImage blackPicture()
{
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

QImage pairPicture(const BlockSource &blocks, int count, int j)
{
    QImage pair(kBlockWidth, 2 * kBlockHeight, QImage::Format_RGB32);
    pair.fill(Qt::black);
    QPainter painter(&pair);
    painter.drawImage(0, 0, blocks(j));
    if (j < count)
        painter.drawImage(0, kBlockHeight, blocks(j + 1));
    return pair;
}

std::vector<PictureCommand> commands(const QStringList &fileNames, const ScrollOptions &options,
                                     const QString &base)
{
    std::vector<PictureCommand> out;
    const int count = int(fileNames.size());
    if (count == 0)
        return out;
    const Pictures numbers = pictures(options);
    const int tenths = options.tenthsPerBlock;
    if (numbers.background) {
        const QString name = options.background == ScrollOptions::Background::Black
                                 ? blackPictureName(base)
                                 : options.backgroundName;
        PictureCommand background{
            PictureCommand::Kind::Show, *numbers.background, 0, name, kCentreX, kScreenHeight / 2};
        background.transparent = false;
        out.push_back(background);
    }
    if (!options.music.isEmpty())
        out.push_back(simple(PictureCommand::Kind::PlayMusic, 0, 0, options.music));

    int current = numbers.first;
    out.push_back(show(current, 1, fileNames.front(), kFirstBlockBelowY));
    // Rise j brings block j + 1: block 1 arrives as the first block of picture 1, every further
    // block as the second block of the picture before it; rise count takes the last one away.
    for (int j = 0; j <= count; ++j) {
        if (j > 1) {
            const int next = current == numbers.first ? numbers.second : numbers.first;
            out.push_back(show(next, j, fileNames[j - 1], kSecondBlockBelowY));
            out.push_back(simple(PictureCommand::Kind::Erase, current));
            current = next;
        }
        const int fromY = j == 0 ? kFirstBlockBelowY : kSecondBlockBelowY;
        if (j == count - 1 && options.lastBlockStays) {
            // The last block stays where it stopped, and so does what lies behind it.
            riseToMiddle(out, current, fromY, tenths);
            if (!options.music.isEmpty())
                out.push_back(simple(PictureCommand::Kind::FadeOutMusic, 0,
                                     options.holdTenths > 0 ? options.holdTenths : tenths));
            if (options.holdTenths > 0)
                out.push_back(simple(PictureCommand::Kind::Wait, 0, options.holdTenths));
            addEnding(out, options.ending);
            return out;
        }
        if (j == count && !options.music.isEmpty())
            out.push_back(simple(PictureCommand::Kind::FadeOutMusic, 0, tenths));
        rise(out, current, fromY, tenths, j == count - 1 ? options.holdTenths : 0);
    }
    out.push_back(simple(PictureCommand::Kind::Erase, current));
    if (numbers.background)
        out.push_back(simple(PictureCommand::Kind::Erase, *numbers.background));
    addEnding(out, options.ending);
    return out;
}

} // namespace EndingCommands
