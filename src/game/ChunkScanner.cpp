/*
 * Walks LCF bytes inside [m_pos, m_end) of a shared view. It decodes Base128 numbers,
 * id-length-data chunks, field lists closed by 0 and counted record lists. Offsets into the whole
 * view are recorded in LcfChunk and LcfRecord. inside() builds a new scanner over one chunk's
 * data, so each nested structure is read up to its own end. Each failure throws
 * GameDatabaseError::damaged() with a translated message that names the byte offset.
 */
#include "game/ChunkScanner.h"

#include "game/Base128.h"
#include "game/GameDatabaseError.h"

#include <QCoreApplication>

QString chunkIdText(quint32 id)
{
    // Upper-case hex padded to two digits: 25 gives "0x19" and 300 gives "0x12C".
    return QStringLiteral("0x%1").arg(
        QString::number(id, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

const LcfChunk *LcfRecord::field(quint32 fieldId) const
{
    for (const LcfChunk &chunk : fields) {
        if (chunk.id == fieldId)
            return &chunk;
    }
    return nullptr;
}

ChunkScanner::ChunkScanner(QByteArrayView data) : ChunkScanner(data, 0, data.size()) {}

ChunkScanner::ChunkScanner(QByteArrayView data, qsizetype begin, qsizetype end)
    : m_data(data), m_pos(begin), m_end(end)
{
}

ChunkScanner ChunkScanner::inside(const LcfChunk &chunk) const
{
    return ChunkScanner(m_data, chunk.dataStart, chunk.end);
}

QByteArrayView ChunkScanner::bytesOf(const LcfChunk &chunk) const
{
    return m_data.sliced(chunk.dataStart, chunk.end - chunk.dataStart);
}

unsigned char ChunkScanner::peek() const
{
    if (atEnd())
        throw GameDatabaseError::damaged(
            QCoreApplication::translate("ChunkScanner", "bei Byte %1 enden die Daten zu früh")
                .arg(m_pos));
    return static_cast<unsigned char>(m_data[m_pos]);
}

quint32 ChunkScanner::number()
{
    const qsizetype start = m_pos;
    // first(m_end) stops Base128::read from looking past this scanner's end. On failure m_pos is
    // left unchanged, so start is needed only for the message.
    const std::optional<quint32> value = Base128::read(m_data.first(m_end), m_pos);
    if (!value)
        throw GameDatabaseError::damaged(
            QCoreApplication::translate("ChunkScanner",
                                        "die Zahl bei Byte %1 ist unvollständig oder zu groß")
                .arg(start));
    return *value;
}

QByteArrayView ChunkScanner::bytes(quint32 count)
{
    // The count is widened to 64 bits so that the unsigned count and the signed remaining()
    // compare without truncation.
    if (count > quint64(remaining()))
        throw GameDatabaseError::damaged(
            QCoreApplication::translate(
                "ChunkScanner", "bei Byte %1 fehlen Daten: %2 Bytes angekündigt, nur %3 vorhanden")
                .arg(m_pos)
                .arg(count)
                .arg(remaining()));
    const QByteArrayView taken = m_data.sliced(m_pos, count);
    m_pos += count;
    return taken;
}

void ChunkScanner::expect(QByteArrayView expected, const QString &reason)
{
    // remaining() is checked first, so sliced() is never asked for bytes past the end.
    if (remaining() < expected.size() || m_data.sliced(m_pos, expected.size()) != expected)
        throw GameDatabaseError::damaged(reason);
    m_pos += expected.size();
}

void ChunkScanner::expectEnd(const QString &what) const
{
    if (!atEnd())
        throw GameDatabaseError::damaged(
            QCoreApplication::translate("ChunkScanner", "nach %1 folgen ab Byte %2 noch %3 Bytes")
                .arg(what)
                .arg(m_pos)
                .arg(remaining()));
}

LcfChunk ChunkScanner::chunkAfterId(qsizetype start, quint32 id)
{
    LcfChunk chunk;
    chunk.id = id;
    chunk.start = start;
    chunk.lengthStart = m_pos;
    // dataStart can be set only after the length is read, because the length's Base128 size
    // varies: a length of 200 takes two bytes.
    const quint32 length = number();
    chunk.dataStart = m_pos;
    // A length past the range is refused before end is set, so a returned chunk always lies inside
    // the range.
    if (length > quint64(remaining()))
        throw GameDatabaseError::damaged(
            QCoreApplication::translate(
                "ChunkScanner",
                "der Block %1 bei Byte %2 ist %3 Bytes lang, es bleiben aber nur %4")
                .arg(chunkIdText(id))
                .arg(start)
                .arg(length)
                .arg(remaining()));
    chunk.end = m_pos + length;
    m_pos = chunk.end;
    return chunk;
}

std::vector<LcfChunk> ChunkScanner::chunksToEnd()
{
    std::vector<LcfChunk> chunks;
    while (!atEnd()) {
        const qsizetype start = m_pos;
        const quint32 id = number();
        // An id of 0 would close a field list, so among top-level chunks it counts as damage.
        if (id == 0)
            throw GameDatabaseError::damaged(
                QCoreApplication::translate("ChunkScanner",
                                            "bei Byte %1 steht ein Block mit der Kennung 0")
                    .arg(start));
        chunks.push_back(chunkAfterId(start, id));
    }
    return chunks;
}

std::vector<LcfChunk> ChunkScanner::fields()
{
    const qsizetype listStart = m_pos;
    std::vector<LcfChunk> fields;
    for (;;) {
        if (atEnd())
            throw GameDatabaseError::damaged(
                QCoreApplication::translate("ChunkScanner",
                                            "die Felder ab Byte %1 enden nicht mit einer 0")
                    .arg(listStart));
        const qsizetype start = m_pos;
        const quint32 id = number();
        // The closing 0 is consumed but not stored.
        if (id == 0)
            return fields;
        fields.push_back(chunkAfterId(start, id));
    }
}

LcfList ChunkScanner::list()
{
    const qsizetype listStart = m_pos;
    const quint32 count = number();
    LcfList list;
    // countEnd marks where the records begin, which is just after the count's own bytes.
    list.countEnd = m_pos;
    // Each record reads its id and then its own fields up to their 0. Running out before count
    // records is damage, and bytes left after the last record are refused by expectEnd().
    for (quint32 index = 0; index < count; ++index) {
        if (atEnd())
            throw GameDatabaseError::damaged(
                QCoreApplication::translate(
                    "ChunkScanner",
                    "die Liste bei Byte %1 kündigt %2 Einträge an, enthält aber nur %3")
                    .arg(listStart)
                    .arg(count)
                    .arg(index));
        LcfRecord record;
        record.start = m_pos;
        record.id = number();
        record.fields = fields();
        record.end = m_pos;
        list.records.push_back(std::move(record));
    }
    expectEnd(QCoreApplication::translate("ChunkScanner", "den %1 Einträgen der Liste bei Byte %2")
                  .arg(count)
                  .arg(listStart));
    return list;
}

quint32 ChunkScanner::numberIn(const LcfChunk &field) const
{
    // A separate scanner over the field leaves this scanner's m_pos alone. Any bytes after the
    // number count as damage.
    ChunkScanner scanner = inside(field);
    const quint32 value = scanner.number();
    scanner.expectEnd(QCoreApplication::translate("ChunkScanner", "der Zahl im Feld %1 bei Byte %2")
                          .arg(chunkIdText(field.id))
                          .arg(field.start));
    return value;
}
