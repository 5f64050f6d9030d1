#pragma once

#include "game/ChunkScanner.h"
#include "game/EventCommand.h"

#include <QByteArrayView>

#include <functional>
#include <vector>

// The troops of the database and the events of a map keep their commands alike: a list of
// entries, each holding a list of pages, each page a command list.
namespace EventPages {

using Visit = std::function<void(quint32 entryId, const std::vector<EventCommand> &commands)>;

// Calls visit with every page's commands in file order. Every page is decoded, so that damage
// is refused with GameDatabaseError wherever it lies.
void forEach(ChunkScanner list, quint32 pagesField, quint32 commandsField, const Visit &visit);

// The event lists of a map file, whose bytes must outlive them; refuses what is not a map with
// GameDatabaseError.
std::vector<ChunkScanner> ofMap(QByteArrayView mapFile);

} // namespace EventPages
