/*
 * Builds a fixed scroll of blocks on alternating pictures 1 and 2 and formats any PictureCommand
 * as an English event line. Each block is shown below the screen at x 160 and moved up to y 40 in
 * 14 seconds with a wait. Meanwhile the block before it moves on to y -360 in the same time
 * without a wait. formatCommandList joins the lines of formatCommand with newlines.
 */
#include "export/PictureCommands.h"

namespace {

constexpr int kCentreX = 160;
constexpr int kBelowScreenY = 440;
constexpr int kOnScreenY = 40;
constexpr int kAboveScreenY = -360;
constexpr int kScrollTenths = 140;

PictureCommand show(int pictureNumber, int block, const QString &fileName)
{
    // In brace order the fields are kind, number, block, file, x, y, tenths and wait.
    return {PictureCommand::Kind::Show,
            pictureNumber,
            block,
            fileName,
            kCentreX,
            kBelowScreenY,
            0,
            false};
}

PictureCommand move(int pictureNumber, int y, bool wait)
{
    return {
        PictureCommand::Kind::Move, pictureNumber, 0, QString(), kCentreX, y, kScrollTenths, wait};
}

// Blocks alternate between pictures 1 and 2, so the one leaving and the one arriving can move
// at the same time.
int pictureFor(int block)
{
    // Odd blocks use picture 1 and even blocks picture 2, so block 3 goes to 1 and block 4 to 2.
    return block % 2 == 1 ? 1 : 2;
}

} // namespace

std::vector<PictureCommand> pictureCommands(const QStringList &fileNames)
{
    std::vector<PictureCommand> commands;
    // No names give no commands.
    if (fileNames.isEmpty())
        return commands;
    commands.push_back(show(1, 1, fileNames.front()));
    commands.push_back(move(1, kOnScreenY, true));
    for (int block = 2; block <= fileNames.size(); ++block) {
        commands.push_back(show(pictureFor(block), block, fileNames[block - 1]));
        // This move does not wait, so it runs beside the arriving block's waiting move of equal
        // length.
        commands.push_back(move(pictureFor(block - 1), kAboveScreenY, false));
        commands.push_back(move(pictureFor(block), kOnScreenY, true));
    }
    // The last block leaves upward, and the event waits for it.
    commands.push_back(move(pictureFor(int(fileNames.size())), kAboveScreenY, true));
    return commands;
}

namespace {

QString seconds(int tenths)
{
    // Tenths become seconds with one decimal: 140 gives "14.0 s" and 5 gives "0.5 s".
    return QStringLiteral("%1.%2 s").arg(tenths / 10).arg(tenths % 10);
}

QString formatPictureCommand(const PictureCommand &command)
{
    const QString position = QStringLiteral("(%1, %2)").arg(command.x).arg(command.y);
    if (command.kind == PictureCommand::Kind::Show) {
        // The note is added only for a picture shown without its transparent colour.
        return QStringLiteral("Show Picture: %1, %2, %3%4")
            .arg(command.pictureNumber)
            .arg(command.fileName, position,
                 command.transparent ? QString() : QStringLiteral(", no transparent colour"));
    }
    QString line = QStringLiteral("Move Picture: %1, %2, %3")
                       .arg(command.pictureNumber)
                       .arg(position, seconds(command.tenths));
    if (command.wait)
        line += QStringLiteral(" (W)");
    return line;
}

} // namespace

QString formatCommand(const PictureCommand &command)
{
    switch (command.kind) {
    case PictureCommand::Kind::Show:
    case PictureCommand::Kind::Move:
        return formatPictureCommand(command);
    case PictureCommand::Kind::Erase:
        return QStringLiteral("Erase Picture: %1").arg(command.pictureNumber);
    case PictureCommand::Kind::Wait:
        return QStringLiteral("Wait: %1").arg(seconds(command.tenths));
    case PictureCommand::Kind::PlayMusic:
        return QStringLiteral("Play BGM: %1").arg(command.fileName);
    case PictureCommand::Kind::FadeOutMusic:
        return QStringLiteral("Fade Out BGM: %1").arg(seconds(command.tenths));
    case PictureCommand::Kind::GameOver:
        return QStringLiteral("Game Over");
    case PictureCommand::Kind::ReturnToTitle:
        return QStringLiteral("Return to Title Screen");
    }
    // Reached only for a kind value outside the enum.
    return QString();
}

QString formatCommandList(const std::vector<PictureCommand> &commands)
{
    QStringList lines;
    for (const PictureCommand &command : commands)
        lines << formatCommand(command);
    // Each line, the last included, ends in a newline, and an empty list gives an empty string.
    return lines.join(QLatin1Char('\n')) + (lines.isEmpty() ? QString() : QStringLiteral("\n"));
}
