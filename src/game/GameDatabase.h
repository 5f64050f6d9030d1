#pragma once

#include "game/ChunkScanner.h"
#include "game/GameEngine.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A common event as the editor lists it.
struct CommonEventInfo {
    int id = 0;
    QString name;
    QByteArray nameBytes; // as stored, in the game's code page
    int trigger = 0;      // 3 automatic, 4 parallel, 5 call
    int commandCount = 0;
};

// The game database RPG_RT.ldb, read completely where this program looks into it: the chunk
// frame of the whole file, the system data and every common event with its commands, and the
// troops' battle events. Anything that does not fit is refused with GameDatabaseError, so a
// database that loads can be spliced safely. The bytes are kept as read.
class GameDatabase {
public:
    static inline const QString kFileName = QStringLiteral("RPG_RT.ldb");

    // The database of gameFolder; for RPG Maker 2003 its maps are consulted for the layout of
    // the commands. Refuses a missing folder or database with a German message.
    static GameDatabase open(const QString &gameFolder);
    // The file name of the database in gameFolder, in the case the folder spells it.
    static QString fileIn(const QString &gameFolder);
    // The database alone, without maps to consult.
    static GameDatabase fromBytes(QByteArray bytes);

    const QByteArray &bytes() const { return m_bytes; }
    GameEngine engine() const { return m_engine; }
    const std::vector<CommonEventInfo> &commonEvents() const { return m_commonEvents; }
    // The first common event called name (compared in the game's code page).
    std::optional<int> commonEventId(const QByteArray &nameBytes) const;

    // Where the common events lie, for the splice.
    const LcfChunk &commonEventChunk() const { return m_commonEventChunk; }
    const LcfList &commonEventList() const { return m_commonEventList; }

private:
    GameDatabase() = default;
    // Returns whether a command of the 1.12 layout is among them.
    bool readCommonEvents(const ChunkScanner &scanner);

    QByteArray m_bytes;
    GameEngine m_engine = GameEngine::Rpg2000;
    std::vector<CommonEventInfo> m_commonEvents;
    LcfChunk m_commonEventChunk;
    LcfList m_commonEventList;
};
