#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

class ChunkScanner;

// The codes of the commands this program writes or looks for.
namespace EventCode {
constexpr quint32 kShowPicture = 11110;
constexpr quint32 kMovePicture = 11120;
constexpr quint32 kErasePicture = 11130;
constexpr quint32 kWait = 11410;
constexpr quint32 kPlayMusic = 11510;
constexpr quint32 kFadeOutMusic = 11520;
constexpr quint32 kGameOver = 12420;
constexpr quint32 kReturnToTitle = 12510;
} // namespace EventCode

// One command of an RPG Maker event as the database stores it.
struct EventCommand {
    quint32 code = 0;
    quint32 indent = 0;
    QByteArray string; // in the game's code page
    std::vector<qint32> parameters;

    bool operator==(const EventCommand &) const = default;
};

// The command data of an event: each command as code, indent, string length, string,
// parameter count and parameters, all but the string as base-128 numbers; four zero bytes end
// the list.
namespace EventCommandList {

QByteArray encode(const std::vector<EventCommand> &commands);

// Reads the whole range of scanner; anything but commands and their four-byte end is refused
// with GameDatabaseError.
std::vector<EventCommand> decode(ChunkScanner scanner);
std::vector<EventCommand> decode(QByteArrayView data);

} // namespace EventCommandList
