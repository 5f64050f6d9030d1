#include "game/GameEngine.h"

QString gameEngineName(GameEngine engine)
{
    switch (engine) {
    case GameEngine::Rpg2000:
        return QStringLiteral("2000");
    case GameEngine::Rpg2003:
        return QStringLiteral("2003");
    case GameEngine::Rpg2003Layout112:
        return QStringLiteral("2003-1.12");
    }
    return QString();
}

QString gameEngineTitle(GameEngine engine)
{
    switch (engine) {
    case GameEngine::Rpg2000:
        return QStringLiteral("RPG Maker 2000");
    case GameEngine::Rpg2003:
        return QStringLiteral("RPG Maker 2003");
    case GameEngine::Rpg2003Layout112:
        return QStringLiteral("RPG Maker 2003 (Version 1.12)");
    }
    return QString();
}
