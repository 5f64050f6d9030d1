#include "export/Blocks.h"

QImage pictureBlock(const QImage &picture, int block)
{
    const qint64 top = qint64(block - 1) * kBlockHeight;
    if (block < 1 || top >= picture.height()) {
        QImage black(kBlockWidth, kBlockHeight, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }
    // copy() fills whatever lies outside the picture with zeros, which is black once the
    // alpha channel is dropped.
    return picture.copy(QRect(0, int(top), kBlockWidth, kBlockHeight))
        .convertToFormat(QImage::Format_RGB32);
}

int blockCount(int usedHeight)
{
    if (usedHeight <= 0)
        return 0;
    return (usedHeight - 1) / kBlockHeight + 1;
}

QString blockPictureName(const QString &base, int block)
{
    return base + QStringLiteral("%1").arg(block, 2, 10, QLatin1Char('0'));
}

QStringList blockPictureNames(const QString &base, int count)
{
    QStringList names;
    for (int block = 1; block <= count; ++block)
        names << blockPictureName(base, block);
    return names;
}
