#pragma once

#include "core/Errors.h"

// path as the messages show it: absolute, with the system's separators.
QString shownPath(const QString &path);

// The game folder, its database or a name for it cannot be used; whoever throws it has written
// nothing yet.
class GameDatabaseError : public AbspannwerkError {
public:
    explicit GameDatabaseError(QString message);

    // The database's bytes are not what RPG Maker writes; reason says where and how.
    static GameDatabaseError damaged(const QString &reason);
};
