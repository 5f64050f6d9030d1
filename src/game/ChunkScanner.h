#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// Where one chunk of an LCF file lies: its id, then the length of its data, then the data.
// Offsets count from the start of the scanned bytes, so a splice can copy around them.
struct LcfChunk {
    quint32 id = 0;
    qsizetype start = 0;       // first byte of the id
    qsizetype lengthStart = 0; // first byte of the length
    qsizetype dataStart = 0;
    qsizetype end = 0; // just past the data
};

// One entry of a list: its id, its fields and the 0 that closes them.
struct LcfRecord {
    quint32 id = 0;
    qsizetype start = 0;
    qsizetype end = 0; // just past the closing 0
    std::vector<LcfChunk> fields;

    const LcfChunk *field(quint32 fieldId) const;
};

// A list chunk's content: a count, then as many records.
struct LcfList {
    qsizetype countEnd = 0; // just past the count
    std::vector<LcfRecord> records;
};

// A chunk id as the messages name it: "0x19".
QString chunkIdText(quint32 id);

// Reads the chunks, field lists and record lists of an LCF file between two offsets, and
// refuses with GameDatabaseError::damaged() whatever does not fit exactly: a number that runs
// past the end or overflows, a length beyond the bytes left, a list shorter or longer than its
// count. It never reads outside its range.
class ChunkScanner {
public:
    explicit ChunkScanner(QByteArrayView data);
    ChunkScanner(QByteArrayView data, qsizetype begin, qsizetype end);

    // A scanner over the data of chunk.
    ChunkScanner inside(const LcfChunk &chunk) const;
    QByteArrayView bytesOf(const LcfChunk &chunk) const;

    qsizetype offset() const { return m_pos; }
    bool atEnd() const { return m_pos == m_end; }
    qsizetype remaining() const { return m_end - m_pos; }
    unsigned char peek() const;

    quint32 number();
    QByteArrayView bytes(quint32 count);
    // Refuses with reason unless the next bytes are expected.
    void expect(QByteArrayView expected, const QString &reason);
    // Refuses unless the range is used up.
    void expectEnd(const QString &what) const;

    // Chunks up to the end of the range, with no closing 0.
    std::vector<LcfChunk> chunksToEnd();
    // Chunks up to and including a closing 0.
    std::vector<LcfChunk> fields();
    LcfList list();

    // The single number a field holds.
    quint32 numberIn(const LcfChunk &field) const;

private:
    LcfChunk chunkAfterId(qsizetype start, quint32 id);

    QByteArrayView m_data;
    qsizetype m_pos;
    qsizetype m_end;
};
