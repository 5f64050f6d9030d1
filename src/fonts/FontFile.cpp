/*
 * Converts a FontSet to and from the font file's fixed 39-byte records, and moves them through a
 * device or a named file. toBytes() lays out one record per member with toRecord(). read() fills a
 * fixed buffer per record and passes it to fromRecord() together with the member's current font,
 * so an empty name can keep the old face. save() and load() go through FileAccess.
 */
#include "fonts/FontFile.h"

#include "core/AnsiCodec.h"
#include "core/Errors.h"
#include "core/FileAccess.h"
#include "fonts/FontSet.h"

#include <QIODevice>

#include <algorithm>

namespace {

constexpr int kNameFieldSize = 30;

enum Offset {
    Red = 0,
    Green = 1,
    Blue = 2,
    NameLength = 3,
    Name = 4,
    Size = Name + kNameFieldSize,
    Bold,
    Italic,
    Underline,
    StrikeOut,
};
static_assert(StrikeOut + 1 == FontFile::kRecordSize);

QByteArray toRecord(const CreditsFont &font)
{
    QByteArray record(FontFile::kRecordSize, '\0');
    record[Red] = char(font.color.red());
    record[Green] = char(font.color.green());
    record[Blue] = char(font.color.blue());
    // The face is cut to 30 characters before it is encoded, and the length byte records the
    // encoded size.
    const QByteArray name = AnsiCodec::encode(font.name.left(kNameFieldSize));
    record[NameLength] = char(name.size());
    std::copy(name.begin(), name.end(), record.begin() + Name);
    // Only the low byte of the point size is kept, so a size of 300 would be written as 44.
    record[Size] = char(font.size() & 0xFF);
    record[Bold] = char(font.bold);
    record[Italic] = char(font.italic);
    record[Underline] = char(font.underline);
    record[StrikeOut] = char(font.strikeOut);
    return record;
}

// The font a record describes. Height follows from the size; pitch and charset are not
// stored, so they come back as their defaults.
CreditsFont fromRecord(QByteArrayView record, const CreditsFont &previous)
{
    const auto byte = [&record](int offset) { return static_cast<unsigned char>(record[offset]); };
    CreditsFont font;
    font.color = QColor(byte(Red), byte(Green), byte(Blue));
    // A length byte above 30, for example 200, is clamped to 30 so that the slice stays inside the
    // name field.
    const int nameLength = std::min<int>(byte(NameLength), kNameFieldSize);
    font.name = nameLength > 0 ? AnsiCodec::decode(record.sliced(Name, nameLength)) : previous.name;
    // setSize() turns the stored points into a negative em height: 18 points gives -24 pixels at
    // 96 pixels per inch.
    font.setSize(byte(Size));
    font.bold = byte(Bold) != 0;
    font.italic = byte(Italic) != 0;
    font.underline = byte(Underline) != 0;
    font.strikeOut = byte(StrikeOut) != 0;
    return font;
}

} // namespace

namespace FontFile {

QByteArray toBytes(const FontSet &fonts)
{
    QByteArray bytes;
    for (int number = 1; number <= FontSet::kCount; ++number)
        bytes.append(toRecord(fonts.font(number)));
    return bytes;
}

void write(const FontSet &fonts, QIODevice &device)
{
    const QByteArray bytes = toBytes(fonts);
    if (device.write(bytes) != bytes.size())
        throw FileError(FileErrorKind::DiskFull);
}

int read(QIODevice &device, FontSet &fonts, const AfterRecord &afterRecord)
{
    char record[kRecordSize];
    int number = 0;
    while (number < FontSet::kCount) {
        const qint64 length = device.read(record, kRecordSize);
        // A negative length is the device's error and is reported as ReadPastEnd. A short read
        // ends the loop without touching the next member.
        if (length < 0)
            throw FileError(FileErrorKind::ReadPastEnd);
        if (length < kRecordSize)
            break;
        // Numbering starts at 1, as FontSet::font() expects.
        ++number;
        CreditsFont &member = fonts.font(number);
        member = fromRecord(QByteArrayView(record, kRecordSize), member);
        if (afterRecord)
            afterRecord(number);
    }
    return number;
}

void save(const FontSet &fonts, const QString &fileName)
{
    FileAccess::saveBytes(fileName, toBytes(fonts));
}

int load(const QString &fileName, FontSet &fonts, const AfterRecord &afterRecord)
{
    return FileAccess::readingNamed(
        fileName, [&] { return read(*FileAccess::openForReading(fileName), fonts, afterRecord); });
}

} // namespace FontFile
