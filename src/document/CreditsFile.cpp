/*
 * Converts a CreditsDocument to and from the ".rba" byte stream and sends the Unicode format to
 * UnicodeCreditsFile. Writing walks the runs twice with forEachRun: first to check every text and
 * add up the size, then to append each encoded text and its terminator byte, so a refused
 * character throws before any byte exists. Reading peeks for the Unicode header and otherwise
 * reads chunks into RunReader, which cuts them at terminator bytes, joins runs that cross a chunk
 * border in m_run and hands them decoded to CreditsRunBuilder until byte 26 or the end of the
 * device.
 */
#include "document/CreditsFile.h"

#include "core/AnsiCodec.h"
#include "core/Errors.h"
#include "core/FileAccess.h"
#include "document/CreditsDocument.h"
#include "document/CreditsRunBuilder.h"
#include "document/UnicodeCreditsFile.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>

namespace {

// The first four are CreditsRun's.
enum Terminator : unsigned char { FirstTitle, SecondTitle, Section, Entry, Discard };
// The end mark: reading stops at it, so no stored text may contain it.
constexpr unsigned char kEndOfData = 26;
// Size of the read buffer; a run longer than this is gathered across several feed() calls.
constexpr qsizetype kChunkSize = 64 * 1024;

bool isStorable(QChar ch)
{
    // Code units 0 to 4 would read back as a terminator and 26 as the end of the data, so a text
    // holding U+0003 would come back cut into two runs.
    return ch.unicode() > Discard && ch.unicode() != kEndOfData && AnsiCodec::canEncode(ch);
}

// The whole code point at text[position], so that a character outside the Basic
// Multilingual Plane is named as the user typed it.
char32_t codePointAt(const QString &text, qsizetype position)
{
    const QChar ch = text.at(position);
    if (ch.isHighSurrogate() && position + 1 < text.size() &&
        text.at(position + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(ch, text.at(position + 1));
    return ch.unicode();
}

void checkStorable(const QString &text)
{
    const qsizetype bad = CreditsFile::firstUnstorable(text);
    if (bad >= 0)
        throw UnstorableCharacterError(codePointAt(text, bad), text);
}

// Calls visit with the text and terminator of every run in file order.
template <typename Visit> void forEachRun(const CreditsDocument &document, Visit visit)
{
    visit(document.title1(), FirstTitle);
    visit(document.title2(), SecondTitle);
    for (int index = 0; index < document.count(); ++index) {
        const CreditsNode *node = document.nodeAt(index);
        visit(node->text(), node->level() == 0 ? Section : Entry);
    }
}

// Splits the bytes into runs, which may span chunks, and hands them to the builder.
class RunReader {
public:
    explicit RunReader(CreditsDocument &document) : m_builder(document) {}

    // Returns false once the end mark is met.
    bool feed(QByteArrayView chunk)
    {
        const char *next = chunk.begin();
        while (next != chunk.end()) {
            // First byte that ends the text, terminator or end mark, in what is left of the chunk.
            const char *stop = std::find_if(next, chunk.end(), endsText);
            if (stop == chunk.end()) {
                m_run.append(next, stop - next); // the run goes on in the next chunk
                return true;
            }
            const auto value = static_cast<unsigned char>(*stop);
            // The end mark stops reading: text since the last terminator is not added, and read()
            // stops calling feed().
            if (value == kEndOfData)
                return false;
            QByteArrayView text(next, stop);
            // A run started in an earlier chunk is completed here: a chunk ending in "Ab" followed
            // by one starting with "c" and byte 2 gives the section "Abc".
            if (!m_run.isEmpty()) {
                m_run.append(text);
                text = m_run;
            }
            finishRun(AnsiCodec::decode(text), Terminator(value));
            m_run.resize(0); // keeps the capacity for the next long run
            next = stop + 1;
        }
        return true;
    }

private:
    static bool endsText(char byte)
    {
        const auto value = static_cast<unsigned char>(byte);
        return value <= Discard || value == kEndOfData;
    }

    void finishRun(const QString &text, Terminator terminator)
    {
        // Discarded runs (byte 4) are decoded but dropped; an entry the builder refuses stops the
        // read, with the nodes added so far left in the document.
        if (terminator != Discard && !m_builder.add(CreditsRun(terminator), text))
            throw InvalidIndexError();
    }

    CreditsRunBuilder m_builder;
    QByteArray m_run;
};

} // namespace

namespace CreditsFile {

Format formatFor(const QString &fileName)
{
    return fileName.endsWith(UnicodeCreditsFile::kExtension, Qt::CaseInsensitive) ? Format::Unicode
                                                                                  : Format::Ansi;
}

std::optional<char32_t> firstAnsiUnstorable(const CreditsDocument &document)
{
    std::optional<char32_t> found;
    forEachRun(document, [&found](const QString &text, Terminator) {
        const qsizetype bad = firstUnstorable(text);
        if (!found && bad >= 0)
            found = codePointAt(text, bad);
    });
    return found;
}

bool fitsAnsi(const CreditsDocument &document)
{
    return document.settings().isDefault() && !firstAnsiUnstorable(document);
}

qsizetype firstUnstorable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isStorable(text.at(i)))
            return i;
    }
    return -1;
}

bool canStore(const QString &text)
{
    return firstUnstorable(text) < 0;
}

QByteArray toBytes(const CreditsDocument &document, Format format)
{
    if (format == Format::Unicode)
        return UnicodeCreditsFile::toBytes(document);
    if (!document.settings().isDefault())
        throw AbspannwerkError(QCoreApplication::translate(
            "CreditsFile", "Eine .rba-Datei kennt nur das Trennwort „als“ und die übliche "
                           "Fußzeile; andere Abspann-Einstellungen lassen sich nur als .rbu "
                           "speichern"));
    // Every text is checked before a byte is produced; the sizes come along for one allocation.
    qsizetype size = 0;
    // Reserves one byte per UTF-16 unit plus one for each terminator.
    forEachRun(document, [&size](const QString &text, Terminator) {
        checkStorable(text);
        size += text.size() + 1;
    });
    QByteArray bytes;
    bytes.reserve(size);
    forEachRun(document, [&bytes](const QString &text, Terminator terminator) {
        bytes.append(AnsiCodec::encode(text));
        bytes.append(char(terminator));
    });
    return bytes;
}

void write(const CreditsDocument &document, QIODevice &device, Format format)
{
    const QByteArray bytes = toBytes(document, format);
    // A short write and a failed write (-1) both differ from the size and are reported as a full
    // disk.
    if (device.write(bytes) != bytes.size())
        throw FileError(FileErrorKind::DiskFull);
}

void read(QIODevice &device, CreditsDocument &document)
{
    // peek() leaves the bytes in the device, so the ANSI path still reads from the first byte.
    if (UnicodeCreditsFile::hasHeader(device.peek(UnicodeCreditsFile::kHeader.size()))) {
        UnicodeCreditsFile::read(device.readAll(), document);
        return;
    }
    document.clear();
    // The ".rba" stream holds no settings, so the document gets the defaults.
    document.setSettings(CreditsSettings());
    RunReader reader(document);
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 length = device.read(chunk.data(), chunk.size());
        if (length < 0)
            throw FileError(FileErrorKind::ReadPastEnd);
        // A read of 0 bytes ends the loop; text after the last terminator is then left in the
        // reader and not added.
        if (length == 0 || !reader.feed(QByteArrayView(chunk.constData(), length)))
            break;
    }
}

void save(const CreditsDocument &document, const QString &fileName)
{
    FileAccess::saveBytes(fileName, toBytes(document, formatFor(fileName)));
}

void load(const QString &fileName, CreditsDocument &document)
{
    document.clear();
    FileAccess::readingNamed(fileName,
                             [&] { read(*FileAccess::openForReading(fileName), document); });
}

} // namespace CreditsFile
