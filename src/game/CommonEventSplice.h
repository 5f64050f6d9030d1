#pragma once

#include "game/EventCommand.h"

#include <QByteArray>

#include <vector>

class GameDatabase;

// Writes one common event into a database without re-encoding anything else: the chunk of the
// common events is rebuilt from the raw bytes of its other events, and every byte outside that
// chunk is copied as it was.
namespace CommonEventSplice {

constexpr int kTriggerCall = 5;

// The bytes of a common event as the list holds them: id, name, trigger, the size and the data
// of its commands, and the closing 0.
QByteArray encodeEvent(int id, const QByteArray &nameBytes, int trigger,
                       const std::vector<EventCommand> &commands);

// The database with event, whose id is that of an existing event (replaced in place) or the
// next one (appended, the count growing by one).
QByteArray splice(const GameDatabase &database, int id, const QByteArray &event);

} // namespace CommonEventSplice
