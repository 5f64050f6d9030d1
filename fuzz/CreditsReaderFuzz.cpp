#include "FuzzSupport.h"
#include "core/Errors.h"
#include "document/CreditsFile.h"
#include "document/UnicodeCreditsFile.h"

#include <QBuffer>

#include <cstdint>

namespace {

// Reads bytes into document; an entry before any section ends the reading early.
void readInto(const QByteArray &bytes, CreditsDocument &document)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        CreditsFile::read(buffer, document);
    } catch (const InvalidIndexError &) {
    }
}

} // namespace

// Any file loads without a crash, and whatever it loads saves and loads back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The Unicode variant has a target of its own.
    if (UnicodeCreditsFile::hasHeader(bytes))
        return 0;
    CreditsDocument document;
    readInto(bytes, document);

    const QByteArray saved = CreditsFile::toBytes(document);
    CreditsDocument again;
    readInto(saved, again);
    require(sameContent(document, again), "Laden, Sichern, Laden ergibt dasselbe Dokument");
    require(CreditsFile::toBytes(again) == saved, "zweites Sichern ergibt dieselben Bytes");
    return 0;
}
