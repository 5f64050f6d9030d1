#include "game/GameDatabaseError.h"

GameDatabaseError::GameDatabaseError(QString message) : AbspannwerkError(std::move(message)) {}

GameDatabaseError GameDatabaseError::damaged(const QString &reason)
{
    return GameDatabaseError(
        QStringLiteral("Die Spieldatenbank „RPG_RT.ldb“ ist beschädigt: %1").arg(reason));
}
