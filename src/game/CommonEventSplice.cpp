/*
 * Builds a common event's raw bytes and splices them into the database bytes. A record in the
 * common-event list chunk is replaced or appended, and every other byte is copied unchanged.
 */
#include "game/CommonEventSplice.h"

#include "game/Base128.h"
#include "game/GameDatabase.h"
#include "game/LcfFileFormat.h"

#include <stdexcept>

namespace {

void appendField(QByteArray &out, quint32 id, const QByteArray &data)
{
    Base128::append(out, id);
    Base128::append(out, quint32(data.size()));
    out.append(data);
}

QByteArrayView between(const QByteArray &bytes, qsizetype begin, qsizetype end)
{
    return QByteArrayView(bytes).sliced(begin, end - begin);
}

} // namespace

namespace CommonEventSplice {

QByteArray encodeEvent(int id, const QByteArray &nameBytes, int trigger,
                       const std::vector<EventCommand> &commands)
{
    const QByteArray data = EventCommandList::encode(commands);
    QByteArray event = Base128::encoded(quint32(id));
    if (!nameBytes.isEmpty())
        appendField(event, CommonEventField::kName, nameBytes);
    // Trigger and command size are Base128 numbers held as field data, so each one also gets its
    // own length.
    appendField(event, CommonEventField::kTrigger, Base128::encoded(quint32(trigger)));
    appendField(event, CommonEventField::kCommandsSize, Base128::encoded(quint32(data.size())));
    appendField(event, CommonEventField::kCommands, data);
    event.append('\0');
    return event;
}

QByteArray splice(const GameDatabase &database, int id, const QByteArray &event)
{
    const QByteArray &bytes = database.bytes();
    const LcfChunk &chunk = database.commonEventChunk();
    const std::vector<LcfRecord> &events = database.commonEventList().records;
    if (id < 1 || id > qsizetype(events.size()) + 1)
        throw std::out_of_range("common event id beyond the next free one");

    QByteArray list;
    // Replacing: the chunk data up to the old record, which includes the count, then the new
    // event, then the rest of the chunk.
    if (id <= qsizetype(events.size())) {
        const LcfRecord &old = events[std::size_t(id - 1)];
        list.append(between(bytes, chunk.dataStart, old.start));
        list.append(event);
        list.append(between(bytes, old.end, chunk.end));
    } else {
        // Appending: a new count, which equals id because id is one past the last record, then the
        // old records without the old count, then the event.
        Base128::append(list, quint32(id));
        list.append(between(bytes, database.commonEventList().countEnd, chunk.end));
        list.append(event);
    }

    // Copying up to lengthStart keeps the chunk id. The length is encoded again because the list's
    // size, and with it the number of bytes the length takes, can change.
    QByteArray spliced = bytes.first(chunk.lengthStart);
    Base128::append(spliced, quint32(list.size()));
    spliced.append(list);
    spliced.append(between(bytes, chunk.end, bytes.size()));
    return spliced;
}

} // namespace CommonEventSplice
