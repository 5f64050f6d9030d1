#pragma once

#include "game/EventCommand.h"
#include "game/GameDatabase.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>

// Where a game shows, moves or erases its own pictures, by picture number, so that the credits
// can keep clear of them: the common events, the battle events of the troops and the events of
// the maps in the game folder.
class PictureUsage {
public:
    // Reads the commands of database and of the maps beside it in gameFolder (none where
    // gameFolder is empty). A map that cannot be read is passed over: the database alone decides
    // whether the credits can be written.
    PictureUsage(const GameDatabase &database, const QString &gameFolder);

    // The places using number, as the event editor names them: "Gemeinsames Ereignis 4",
    // "Trupp 2", "Karte 3, Ereignis 5"; empty where the game does not use it.
    QStringList placesOf(int number) const;
    bool isUsed(int number) const { return m_places.count(number) > 0; }
    // The same use without that of common event id, which the credits are about to replace.
    PictureUsage withoutCommonEvent(int id) const;
    // The lowest count numbers from 1 to highest that the game does not use and that are not
    // in taken; fewer where the game uses the others.
    std::vector<int> freeNumbers(int count, int highest, const std::set<int> &taken = {}) const;

private:
    PictureUsage() = default;
    void addCommands(const std::vector<EventCommand> &commands, const QString &place);
    void addPages(ChunkScanner list, quint32 pagesField, quint32 commandsField,
                  const QString &placeFormat);

    std::map<int, QStringList> m_places;
};

// How many pictures the engine surely shows, and how many some release of it shows: RPG Maker
// 2000 shows 20 before release 1.50 and 50 from it on, RPG Maker 2003 40 before 1.05 and 50 from
// it on, its English 1.12 release 1000. The database does not tell the releases apart.
struct PictureLimit {
    int sure = 0;
    int possible = 0;
};
PictureLimit pictureLimit(GameEngine engine);
