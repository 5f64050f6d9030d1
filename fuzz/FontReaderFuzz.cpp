#include "FuzzSupport.h"
#include "fonts/FontFile.h"
#include "fonts/FontSet.h"

#include <QBuffer>

#include <cstdint>

namespace {

int readInto(const QByteArray &bytes, FontSet &fonts)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return FontFile::read(buffer, fonts);
}

} // namespace

// Any file loads without a crash, applies at most four records, and the loaded set saves and
// loads back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    FontSet fonts;
    const int applied = readInto(bytes, fonts);
    require(applied >= 0 && applied <= FontSet::kCount, "höchstens vier Datensätze");
    require(applied == std::min<int>(FontSet::kCount, int(size / FontFile::kRecordSize)),
            "nur ganze Datensätze");

    FontSet again;
    require(readInto(FontFile::toBytes(fonts), again) == FontSet::kCount, "vier Datensätze");
    require(again == fonts, "Laden, Sichern, Laden ergibt dieselben Schriften");
    return 0;
}
