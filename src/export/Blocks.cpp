/*
 * Counts the blocks a used height needs and names their pictures.
 */
#include "export/Blocks.h"

int blockCount(int usedHeight)
{
    if (usedHeight <= 0)
        return 0;
    // Rounds up: a height of 400 gives 1 block, and 401 gives 2.
    return (usedHeight - 1) / kBlockHeight + 1;
}

QString blockPictureName(const QString &base, int block)
{
    // Block 7 of "credits" gives "credits07"; block 123 keeps all three digits.
    return base + QStringLiteral("%1").arg(block, 2, 10, QLatin1Char('0'));
}

QStringList blockPictureNames(const QString &base, int count)
{
    QStringList names;
    for (int block = 1; block <= count; ++block)
        names << blockPictureName(base, block);
    return names;
}
