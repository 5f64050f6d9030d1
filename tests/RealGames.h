#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Real RPG Maker databases and games by other authors, read where they lie beside the source tree
// (databases/2000, databases/2003, databases/maniac, games/TestGame-2000, games/TestGame-2003).
// A fresh clone has none of them, so every test that needs one skips with absenceNote().
namespace RealGames {

inline QString path(const QString &relative)
{
    return QDir(QStringLiteral(ABSPANNWERK_RPGMAKER_DATA)).filePath(relative);
}

inline bool present(const QString &relative)
{
    return QFile::exists(path(relative));
}

// The RPG_RT.ldb of databases/<release>; empty where it is absent.
inline QByteArray database(const QString &release)
{
    QFile file(path(QStringLiteral("databases/%1/RPG_RT.ldb").arg(release)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline std::string absenceNote(const QString &relative)
{
    return QStringLiteral("%1 is absent: the real RPG Maker test data lie in ../shared/rpgmaker "
                          "beside the source tree (or set ABSPANNWERK_RPGMAKER_DATA)")
        .arg(path(relative))
        .toStdString();
}

} // namespace RealGames

// Skips the gtest test unless the real file or folder is there.
#define REQUIRE_REAL_GAME_DATA(relative)                                                          \
    do {                                                                                          \
        if (!RealGames::present(QStringLiteral(relative)))                                        \
            GTEST_SKIP() << RealGames::absenceNote(QStringLiteral(relative));                     \
    } while (false)
