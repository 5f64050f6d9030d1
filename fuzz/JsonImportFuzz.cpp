#include "FuzzSupport.h"
#include "core/Errors.h"
#include "document/CreditsFile.h"
#include "document/DocumentJson.h"

#include <QBuffer>

#include <cstdint>

// Any JSON is either refused with a message or gives a document that survives the way back
// to JSON and, when a credits file can hold its texts, the way through the file: an ".rba"
// where it fits, else an ".rbu".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CreditsDocument document;
    try {
        DocumentJson::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
                               document);
    } catch (const AbspannwerkError &) {
        return 0;
    }

    CreditsDocument fromDump;
    DocumentJson::fromJson(DocumentJson::toJson(document), fromDump);
    require(sameContent(document, fromDump), "dump und build ergeben dasselbe Dokument");

    QByteArray bytes;
    try {
        bytes = CreditsFile::toBytes(document, CreditsFile::fitsAnsi(document)
                                                   ? CreditsFile::Format::Ansi
                                                   : CreditsFile::Format::Unicode);
    } catch (const UnstorableCharacterError &) {
        return 0;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CreditsDocument loaded;
    CreditsFile::read(buffer, loaded);
    require(sameContent(document, loaded), "die Credits-Datei gibt das Dokument zurück");
    return 0;
}
