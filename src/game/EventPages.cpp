/*
 * Walks the nesting that troops and map events share, which is entries holding pages holding
 * command lists, and finds a map file's event lists for that walk.
 */
#include "game/EventPages.h"

#include "game/LcfFileFormat.h"

namespace EventPages {

void forEach(ChunkScanner list, quint32 pagesField, quint32 commandsField, const Visit &visit)
{
    for (const LcfRecord &entry : list.list().records) {
        const LcfChunk *pages = entry.field(pagesField);
        // Entries without a pages field are skipped, and so are pages without a commands field.
        if (!pages)
            continue;
        for (const LcfRecord &page : list.inside(*pages).list().records) {
            if (const LcfChunk *commands = page.field(commandsField))
                visit(entry.id, EventCommandList::decode(list.inside(*commands)));
        }
    }
}

std::vector<ChunkScanner> ofMap(QByteArrayView mapFile)
{
    ChunkScanner map(mapFile);
    map.expect(LcfMap::kHeader, QString());
    std::vector<ChunkScanner> lists;
    // Every events chunk at the map's top level becomes one list, in file order.
    for (const LcfChunk &chunk : map.fields()) {
        if (chunk.id == LcfMap::kEvents)
            lists.push_back(map.inside(chunk));
    }
    return lists;
}

} // namespace EventPages
