#pragma once

#include "render/BlockSource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The file format of exported pictures: the 8-bit Windows bitmap that every RPG Maker engine
// reads, or the 8-bit indexed PNG.
enum class PictureFormat { Bmp, Png };

// "bmp" or "png", as options and settings name the format.
QString pictureFormatName(PictureFormat format);

// The blocks of the credits as numbered pictures in one folder, one file per block:
// base01.bmp, base02.bmp, ... Whoever writes the pictures (the editor, the command-line tool,
// the game installer) goes through it, so that the names and the rule for them agree.
class PictureSet {
public:
    // Told after each picture with the number of pictures written so far (1 to count()).
    using Progress = std::function<void(int written)>;

    // Refuses a base name that baseNameRefusal() refuses, with its message as
    // AbspannwerkError.
    PictureSet(QString folder, QString baseName, int count,
               PictureFormat format = PictureFormat::Bmp);

    // Why base cannot name pictures, in German, or nothing when it can. Games travel to
    // Windows, so a name must not be blank nor hold control characters or any of \/:*?"<>|.
    static std::optional<QString> baseNameRefusal(const QString &base);

    const QString &folder() const { return m_folder; }
    const QString &baseName() const { return m_baseName; }
    int count() const { return m_count; }
    PictureFormat format() const { return m_format; }
    // ".bmp" or ".png".
    QString extension() const;

    // The names RPG Maker gives the pictures, their file names without the extension:
    // base01, base02, ...
    QStringList pictureNames() const;
    // The file names without the folder: base01.bmp, base02.bmp, ...
    QStringList fileNames() const;
    // The file of block number block (from 1) in the folder.
    QString filePath(int block) const;
    // Those of fileNames() that are in the folder already.
    QStringList existingFileNames() const;

    // Makes the folder where it is missing and writes block n of blocks to filePath(n), one
    // block after the other, so that long credits never have all their pictures in memory. The
    // first file that cannot be written ends the run with its error (FileCreateError when it
    // cannot be created, also for a folder that cannot be made); the files before it stay.
    void write(const BlockSource &blocks, const Progress &progress = {}) const;

private:
    QString m_folder;
    QString m_baseName;
    int m_count;
    PictureFormat m_format;
};
