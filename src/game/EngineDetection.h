#pragma once

#include "game/EventCommand.h"

#include <QByteArrayView>

#include <vector>

class ChunkScanner;

// The database does not say which RPG Maker 2003 release wrote it; only the commands already in
// the project do: the English 1.12 release writes picture commands with more parameters than
// any release before it.
namespace EngineDetection {

bool hasLayout112(const EventCommand &command);
bool hasLayout112(const std::vector<EventCommand> &commands);

// For a list whose entries hold a list of pages, each page a command list: the troops of the
// database, the events of a map. Refuses what it cannot read with GameDatabaseError.
bool pagesHaveLayout112(ChunkScanner list, quint32 pagesField, quint32 commandsField);

// For a map file (Map0001.lmu); a map that cannot be read tells nothing, so it counts as false.
bool mapHasLayout112(QByteArrayView mapFile);

} // namespace EngineDetection
