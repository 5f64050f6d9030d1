#pragma once

#include "game/GameEngine.h"
#include "render/BlockSource.h"

#include <QString>
#include <QStringList>

#include <optional>

// What to put into which game.
struct CreditsInstallation {
    QString gameFolder; // the folder that holds RPG_RT.ldb
    QString eventName = QStringLiteral("Abspann");
    QString pictureBase; // the pictures are named base01, base02, ...
    int blockCount = 0;
};

// What an installation would meet in the game, for the editor to show and to ask about.
struct InstallationCheck {
    GameEngine engine = GameEngine::Rpg2000;
    std::optional<int> existingEventId; // a common event of that name, replaced in place
    int eventId = 0;                    // the id the event gets
    QStringList existingPictures;       // relative to the game folder; they would be replaced
};

// What an installation did.
struct InstallationResult {
    GameEngine engine = GameEngine::Rpg2000;
    int eventId = 0;
    QString eventName;
    QStringList pictures; // relative to the game folder: "Picture/abspann01.bmp", ...
    QString backup;       // the database's copy in the game folder: "RPG_RT.ldb.bak"
};

// Puts the credits into an RPG Maker 2000/2003 game: the blocks as pictures into Picture/, and
// a common event (trigger "call") that scrolls them as the command list does. Everything that
// can be refused is refused before anything is written, with a German GameDatabaseError: a
// folder without a database, a database that does not read completely, a name the game's code
// page cannot hold or that is no file name, a database or folder without write access.
namespace CreditsInstaller {

InstallationCheck check(const CreditsInstallation &installation);

// Writes the pictures, asking block for each of them twice: to check it before anything is
// written and to write it. Then a copy of the old database (RPG_RT.ldb.bak, or the next free
// RPG_RT.ldb.bak2, ...) and then the database with the event, replacing one of the same name
// in place or appending it with the next id. The database is replaced only once it is written
// completely, so a failing write leaves the old one.
InstallationResult install(const CreditsInstallation &installation, const BlockSource &block);

} // namespace CreditsInstaller
