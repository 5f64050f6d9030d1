#pragma once

#include <QByteArray>

// The ids this program looks for in the LCF files of a game. Each file begins with its
// header: the length of the format's name, then the name.

// The database RPG_RT.ldb.
namespace LcfDatabase {
inline const QByteArray kHeader = QByteArrayLiteral("\x0BLcfDataBase");

constexpr quint32 kTroops = 0x0F;
constexpr quint32 kSystem = 0x16;
constexpr quint32 kCommonEvents = 0x19;

constexpr quint32 kSystemEngineId = 0x0A;
constexpr quint32 kRpg2003EngineId = 2003;

// A troop's pages, and a troop page's commands.
constexpr quint32 kTroopPages = 0x0B;
constexpr quint32 kTroopPageCommands = 0x0C;
} // namespace LcfDatabase

// The fields of a common event that this program reads and writes.
namespace CommonEventField {
constexpr quint32 kName = 0x01;
constexpr quint32 kTrigger = 0x0B;
constexpr quint32 kCommandsSize = 0x15;
constexpr quint32 kCommands = 0x16;
} // namespace CommonEventField

// A map, Map0001.lmu and on.
namespace LcfMap {
inline const QByteArray kHeader = QByteArrayLiteral("\x0ALcfMapUnit");

constexpr quint32 kEvents = 0x51;
// An event's pages, and an event page's commands.
constexpr quint32 kEventPages = 0x05;
constexpr quint32 kPageCommands = 0x34;
} // namespace LcfMap
