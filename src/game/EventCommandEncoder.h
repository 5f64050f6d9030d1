#pragma once

#include "export/PictureCommands.h"
#include "game/EventCommand.h"
#include "game/GameEngine.h"

#include <vector>

// Turns the command list of the scroll into the event commands of an RPG Maker release: each
// Show Picture with the transparent colour on, each Move Picture waiting where the list waits,
// all with the parameter count and defaults of that release, and at the end one Erase Picture
// for every picture number the list used. A picture name the game's code page cannot hold is
// refused with GameDatabaseError.
namespace EventCommandEncoder {

std::vector<EventCommand> encode(const std::vector<PictureCommand> &list, GameEngine engine);

} // namespace EventCommandEncoder
