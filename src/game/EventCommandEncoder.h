#pragma once

#include "export/PictureCommands.h"
#include "game/EventCommand.h"
#include "game/GameEngine.h"

#include <vector>

// Turns the command list of the ending into the event commands of an RPG Maker release, each
// with the parameter count and defaults of that release's event editor: pictures at their
// neutral colours, music at full volume and normal tempo from the middle. A picture or music
// name the game's code page cannot hold is refused with GameDatabaseError.
namespace EventCommandEncoder {

std::vector<EventCommand> encode(const std::vector<PictureCommand> &list, GameEngine engine);

} // namespace EventCommandEncoder
