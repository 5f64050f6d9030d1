#include "FuzzSupport.h"
#include "core/Errors.h"
#include "document/CreditsFile.h"
#include "document/UnicodeCreditsFile.h"

#include <cstdint>

namespace {

// Reads bytes into document; false when the file is refused.
bool readInto(const QByteArray &bytes, CreditsDocument &document)
{
    try {
        UnicodeCreditsFile::read(bytes, document);
        return true;
    } catch (const AbspannwerkError &) {
        return false;
    }
}

} // namespace

// The input follows the header's name, so that the fuzzer spends its time on the version and
// the runs. Any input is read or refused without a crash, and what is read saves and loads
// back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = UnicodeCreditsFile::kHeader +
                             QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    CreditsDocument document;
    if (!readInto(bytes, document))
        return 0;

    const QByteArray saved = CreditsFile::toBytes(document, CreditsFile::Format::Unicode);
    CreditsDocument again;
    require(readInto(saved, again), "Gesichertes wird wieder gelesen");
    require(sameContent(document, again), "Laden, Sichern, Laden ergibt dasselbe Dokument");
    require(CreditsFile::toBytes(again, CreditsFile::Format::Unicode) == saved,
            "zweites Sichern ergibt dieselben Bytes");
    return 0;
}
