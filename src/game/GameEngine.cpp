/*
 * Maps each engine release to its short name for the command line and to its translated title for
 * messages; each switch has a case for all three enumerators.
 */
#include "game/GameEngine.h"

#include <QCoreApplication>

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
    // Reached only for a value outside the enumerators, which gets an empty name.
    return QString();
}

QString gameEngineTitle(GameEngine engine)
{
    switch (engine) {
    case GameEngine::Rpg2000:
        return QCoreApplication::translate("GameEngine", "RPG Maker 2000");
    case GameEngine::Rpg2003:
        return QCoreApplication::translate("GameEngine", "RPG Maker 2003");
    case GameEngine::Rpg2003Layout112:
        return QCoreApplication::translate("GameEngine", "RPG Maker 2003 (Version 1.12)");
    }
    return QString();
}
