/*
 * Builds the messages of database errors: paths shown absolute with the system's separators, and
 * the damaged-database message with its reason appended.
 */
#include "game/GameDatabaseError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

GameDatabaseError::GameDatabaseError(QString message) : AbspannwerkError(std::move(message)) {}

GameDatabaseError GameDatabaseError::damaged(const QString &reason)
{
    // The reason is filled in after translation, so every translation must keep the %1
    // placeholder.
    return GameDatabaseError(
        QCoreApplication::translate("GameDatabaseError",
                                    "Die Spieldatenbank „RPG_RT.ldb“ ist beschädigt: %1")
            .arg(reason));
}
