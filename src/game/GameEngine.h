#pragma once

#include <QString>

// The RPG Maker release whose parameter layout the game's event commands follow.
enum class GameEngine {
    Rpg2000,
    Rpg2003,
    // The English 1.12 release of RPG Maker 2003, whose picture commands carry more parameters.
    Rpg2003Layout112,
};

// "2000", "2003" or "2003-1.12", as the command line reports it.
QString gameEngineName(GameEngine engine);
// "RPG Maker 2000", "RPG Maker 2003" or "RPG Maker 2003 (Version 1.12)", as messages name it.
QString gameEngineTitle(GameEngine engine);
