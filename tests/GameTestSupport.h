#pragma once

#include "game/Base128.h"
#include "game/ChunkScanner.h"
#include "game/EventCommand.h"
#include "game/GameDatabase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <map>
#include <vector>

// Small RPG Maker databases put together byte by byte, in the layout the editors write.
// The literal's bytes, zeros included.
template <std::size_t N> QByteArray raw(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

namespace Lcf {

inline QByteArray number(quint32 value)
{
    return Base128::encoded(value);
}

inline QByteArray chunk(quint32 id, const QByteArray &data)
{
    return number(id) + number(quint32(data.size())) + data;
}

// Fields of a structure, closed by 0.
inline QByteArray fields(const std::vector<QByteArray> &chunks)
{
    QByteArray out;
    for (const QByteArray &field : chunks)
        out += field;
    return out + '\0';
}

inline QByteArray record(quint32 id, const std::vector<QByteArray> &chunks)
{
    return number(id) + fields(chunks);
}

// A list: the count, then the records.
inline QByteArray list(const std::vector<QByteArray> &records)
{
    QByteArray out = number(quint32(records.size()));
    for (const QByteArray &entry : records)
        out += entry;
    return out;
}

inline EventCommand command(quint32 code, std::vector<qint32> parameters,
                            const QByteArray &string = {})
{
    return EventCommand{code, 0, string, std::move(parameters)};
}

inline QByteArray commonEvent(quint32 id, const QByteArray &name, quint32 trigger,
                              const std::vector<EventCommand> &commands)
{
    const QByteArray data = EventCommandList::encode(commands);
    return record(id, {chunk(0x01, name), chunk(0x0B, number(trigger)),
                       chunk(0x15, number(quint32(data.size()))), chunk(0x16, data)});
}

// A Show Picture as the English 1.12 release of RPG Maker 2003 writes it.
inline EventCommand showPicture112()
{
    std::vector<qint32> parameters(30, 0);
    parameters[0] = 20;
    parameters[5] = 100;
    parameters[27] = 7;
    parameters[29] = 97;
    return command(EventCode::kShowPicture, parameters, "bild");
}

// An unnamed event without commands, as RPG Maker leaves a free slot.
inline QByteArray emptyCommonEvent(quint32 id)
{
    return record(
        id, {chunk(0x0B, number(5)), chunk(0x15, number(4)), chunk(0x16, QByteArray(4, '\0'))});
}

inline const QByteArray kHeader = QByteArrayLiteral("\x0BLcfDataBase");

enum class Release { Rpg2000, Rpg2003 };

// A database with an actor, troops, terms, system data, switches and two common events ("Intro"
// with a message, a wait and introExtra, and an unnamed empty one); RPG Maker 2003 adds its own
// chunks and the engine id.
inline QByteArray database(Release release, const std::vector<EventCommand> &introExtra = {},
                           const QByteArray &troops = list({}))
{
    std::vector<EventCommand> intro{command(10110, {}, "Hallo"), command(11410, {10})};
    intro.insert(intro.end(), introExtra.begin(), introExtra.end());
    std::vector<QByteArray> system{chunk(0x0B, number(1)), chunk(0x15, "Title")};
    if (release == Release::Rpg2003)
        system.insert(system.begin(), chunk(0x0A, number(2003)));
    QByteArray bytes = kHeader;
    bytes += chunk(0x0B, list({record(1, {chunk(0x01, "Alex"), chunk(0x07, number(1))})}));
    bytes += chunk(0x0F, troops);
    bytes += chunk(0x15, fields({chunk(0x01, "Ein Kampf!")}));
    bytes += chunk(0x16, fields(system));
    bytes += chunk(0x17, list({record(1, {chunk(0x01, "an")})}));
    bytes += chunk(0x19, list({commonEvent(1, "Intro", 5, intro), emptyCommonEvent(2)}));
    bytes += chunk(0x1A, {});
    if (release == Release::Rpg2003) {
        bytes += chunk(0x1D, fields({chunk(0x02, number(1))}));
        bytes += chunk(0x1E, list({record(1, {chunk(0x01, "Held")})}));
    }
    return bytes;
}

// The chunks of a database's top level by id, each with its header.
inline std::map<quint32, QByteArray> topLevelChunks(const QByteArray &bytes)
{
    ChunkScanner scanner(bytes, kHeader.size(), bytes.size());
    std::map<quint32, QByteArray> chunks;
    for (const LcfChunk &chunk : scanner.chunksToEnd())
        chunks[chunk.id] = bytes.mid(chunk.start, chunk.end - chunk.start);
    return chunks;
}

// Each common event's bytes, from its id to its closing 0.
inline std::vector<QByteArray> commonEventRecords(const GameDatabase &database)
{
    std::vector<QByteArray> records;
    for (const LcfRecord &record : database.commonEventList().records)
        records.push_back(database.bytes().mid(record.start, record.end - record.start));
    return records;
}

inline std::vector<EventCommand> commonEventCommands(const GameDatabase &database, int id)
{
    const LcfRecord &record = database.commonEventList().records.at(std::size_t(id - 1));
    const ChunkScanner scanner(database.bytes());
    return EventCommandList::decode(scanner.inside(*record.field(0x16)));
}

} // namespace Lcf

inline QByteArray fileContent(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(fileName));
}
