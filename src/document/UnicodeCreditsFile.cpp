/*
 * Writes and reads the Unicode credits format: a header, one version byte, then UTF-8 runs each
 * closed by a terminator byte below 8, first the two titles, the split word and the footer, then
 * the nodes in display order. Reading checks the header and version, cuts the whole buffer at
 * terminator bytes and gives each run to RunReader, which decodes it, checks that the four leading
 * runs come in their fixed order and only sections and entries follow, passes titles and nodes to
 * CreditsRunBuilder and keeps the settings aside until finish(). Every fault throws
 * AbspannwerkError with the reason.
 */
#include "document/UnicodeCreditsFile.h"

#include "core/Errors.h"
#include "document/CreditsDocument.h"
#include "document/CreditsRunBuilder.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The texts both files hold, and the settings only this one holds.
enum Terminator : unsigned char {
    // Tied to CreditsRun so a terminator can be cast straight into a run for the builder.
    FirstTitle = static_cast<unsigned char>(CreditsRun::FirstTitle),
    SecondTitle = static_cast<unsigned char>(CreditsRun::SecondTitle),
    Section = static_cast<unsigned char>(CreditsRun::Section),
    Entry = static_cast<unsigned char>(CreditsRun::Entry),
    SplitWord = 5,
    Footer = 6,
};
// Bytes below this one end a run; the characters they stand for are refused.
constexpr unsigned char kFirstTextByte = 8;
// The runs before the nodes, in their fixed order.
constexpr Terminator kLeadingRuns[] = {FirstTitle, SecondTitle, SplitWord, Footer};

bool endsText(char byte)
{
    return static_cast<unsigned char>(byte) < kFirstTextByte;
}

void checkStorable(const QString &text)
{
    const qsizetype bad = UnicodeCreditsFile::firstUnstorable(text);
    if (bad >= 0)
        throw UnstorableCharacterError(text.at(bad).unicode(), text);
}

void appendRun(QByteArray &bytes, const QString &text, Terminator terminator)
{
    checkStorable(text);
    bytes.append(text.toUtf8());
    bytes.append(char(terminator));
}

// The caller names the file: every reading of credits goes through FileAccess::readingNamed().
[[noreturn]] void fail(const QString &reason)
{
    throw AbspannwerkError(
        QCoreApplication::translate("UnicodeCreditsFile", "Keine gültige Unicode-Credits-Datei: %1")
            .arg(reason));
}

// Decodes the runs and checks that they come in the file's order; the builder makes the
// document of them.
class RunReader {
public:
    explicit RunReader(CreditsDocument &document) : m_document(document), m_builder(document) {}

    void finishRun(QByteArrayView utf8, unsigned char terminator)
    {
        // A fresh stateless decoder per run, so a broken sequence is charged to the run that holds
        // it.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(utf8);
        if (decoder.hasError())
            fail(
                QCoreApplication::translate("UnicodeCreditsFile", "Text %1 ist kein gültiges UTF-8")
                    .arg(m_runs + 1));
        // m_runs counts the runs read so far; the first four are the leading runs.
        if (m_runs < qsizetype(std::size(kLeadingRuns)))
            setLeadingRun(text, terminator);
        else
            addNode(text, terminator);
        ++m_runs;
    }

    void finish()
    {
        // A file that stops inside the leading runs fails; one without nodes is complete.
        if (m_runs < qsizetype(std::size(kLeadingRuns)))
            fail(QCoreApplication::translate("UnicodeCreditsFile",
                                             "die Datei endet vor den Einstellungen"));
        // Settings reach the document only here, after every run was accepted.
        m_document.setSettings(m_settings);
    }

private:
    void setLeadingRun(const QString &text, unsigned char terminator)
    {
        // Example: a file that starts with a section (byte 2) fails as "Text 1", since the first
        // run must be the first title (0).
        if (terminator != kLeadingRuns[m_runs])
            fail(QCoreApplication::translate("UnicodeCreditsFile",
                                             "Text %1 steht an falscher Stelle")
                     .arg(m_runs + 1));
        switch (terminator) {
        case SplitWord:
            m_settings.splitWord = text;
            break;
        case Footer:
            m_settings.footer = text;
            break;
        default:
            addRun(text, terminator);
            break;
        }
    }

    void addNode(const QString &text, unsigned char terminator)
    {
        // Terminators 0, 1, 4, 5, 6 and 7 after the leading runs are out of place.
        if (terminator != Section && terminator != Entry)
            fail(QCoreApplication::translate("UnicodeCreditsFile",
                                             "Text %1 steht an falscher Stelle")
                     .arg(m_runs + 1));
        addRun(text, terminator);
    }

    void addRun(const QString &text, unsigned char terminator)
    {
        if (!m_builder.add(CreditsRun(terminator), text))
            fail(QCoreApplication::translate("UnicodeCreditsFile",
                                             "Eintrag vor dem ersten Abschnitt"));
    }

    CreditsDocument &m_document;
    CreditsRunBuilder m_builder;
    CreditsSettings m_settings;
    qsizetype m_runs = 0;
};

} // namespace

namespace UnicodeCreditsFile {

qsizetype firstUnstorable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.unicode() < kFirstTextByte)
            return i;
        // A surrogate pair is passed as one character; a lone surrogate has no UTF-8 form and is
        // refused.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (ch.isSurrogate())
            return i;
    }
    return -1;
}

QByteArray toBytes(const CreditsDocument &document)
{
    QByteArray bytes = kHeader;
    bytes.append(kVersion);
    appendRun(bytes, document.title1(), FirstTitle);
    appendRun(bytes, document.title2(), SecondTitle);
    appendRun(bytes, document.settings().splitWord, SplitWord);
    appendRun(bytes, document.settings().footer, Footer);
    for (int index = 0; index < document.count(); ++index) {
        const CreditsNode *node = document.nodeAt(index);
        appendRun(bytes, node->text(), node->level() == 0 ? Section : Entry);
    }
    return bytes;
}

bool hasHeader(QByteArrayView bytes)
{
    return bytes.startsWith(kHeader);
}

void read(const QByteArray &bytes, CreditsDocument &document)
{
    document.clear();
    // A header with no version byte after it fails as a missing header.
    if (!hasHeader(bytes) || bytes.size() == kHeader.size())
        fail(QCoreApplication::translate("UnicodeCreditsFile", "der Dateikopf fehlt"));
    if (bytes.at(kHeader.size()) != kVersion)
        fail(QCoreApplication::translate("UnicodeCreditsFile",
                                         "sie stammt aus einer neueren Version von Abspannwerk"));
    RunReader reader(document);
    const char *next = bytes.constBegin() + kHeader.size() + 1;
    while (next != bytes.constEnd()) {
        const char *stop = std::find_if(next, bytes.constEnd(), endsText);
        // Every run, the last included, must end in a terminator byte.
        if (stop == bytes.constEnd())
            fail(QCoreApplication::translate("UnicodeCreditsFile",
                                             "der letzte Text ist nicht abgeschlossen"));
        reader.finishRun(QByteArrayView(next, stop), static_cast<unsigned char>(*stop));
        next = stop + 1;
    }
    reader.finish();
}

} // namespace UnicodeCreditsFile
