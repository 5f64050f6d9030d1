#pragma once

#include "export/EndingCommands.h"
#include "export/ScrollOptions.h"
#include "game/GameDatabase.h"
#include "game/GameEngine.h"
#include "game/PictureUsage.h"
#include "render/BlockSource.h"

#include <QString>
#include <QStringList>

#include <optional>

class PictureSet;

// What to put into which game.
struct CreditsInstallation {
    QString gameFolder; // the folder that holds RPG_RT.ldb
    QString eventName = QStringLiteral("Abspann");
    QString pictureBase; // the pictures are named base01, base02, ...
    int blockCount = 0;
    ScrollOptions options;
};

// A picture number of the credits that the game uses itself.
struct PictureInUse {
    int number = 0;
    QStringList places; // "Karte 3, Ereignis 5", ...
};

// What an installation would meet in the game, for the editor to show and to ask about.
struct InstallationCheck {
    GameEngine engine = GameEngine::Rpg2000;
    std::optional<int> existingEventId; // a common event of that name, replaced in place
    int eventId = 0;                    // the id the event gets
    QStringList existingPictures;       // relative to the game folder; they would be replaced
    EndingCommands::Pictures pictures;  // the numbers the credits use
    std::vector<PictureInUse> picturesInUse;
    // As many free numbers as the credits use, lowest first, among those the engine shows;
    // fewer or none where the game uses the others itself.
    std::vector<int> freePictures;
    QStringList warnings;          // numbers that only some releases of the engine show
};

// What an installation did.
struct InstallationResult {
    GameEngine engine = GameEngine::Rpg2000;
    int eventId = 0;
    QString eventName;
    QStringList pictures; // relative to the game folder: "Picture/abspann01.bmp", ...
    QString backup;       // the database's copy in the game folder: "RPG_RT.ldb.bak"
};

// A game folder with its database read once. Reading is the costly part (the whole database
// and, for RPG Maker 2003, its maps), so a dialog keeps one target while its folder stays the
// same and asks it about every name the user types; the event is built only when writing.
class GameInstallTarget {
public:
    // Reads the database of gameFolder; refuses a missing folder and a missing or damaged
    // database with GameDatabaseError.
    explicit GameInstallTarget(const QString &gameFolder);

    // What the credits would meet in the game as it was read: the event of their name, their
    // pictures as they are on the disk now, and the game's own use of their picture numbers.
    // Refuses their names, block count and picture numbers as install() does. The credits' own
    // gameFolder is not looked at; they go into this game.
    InstallationCheck check(const CreditsInstallation &credits) const;
    // Writes the credits into the game as CreditsInstaller::install() does, with the event
    // spliced into the database as it was read.
    InstallationResult install(const CreditsInstallation &credits, const BlockSource &block) const;

    GameEngine engine() const { return m_database.engine(); }
    // The names (without extension) of the pictures in the game's Picture/ folder and of the
    // pieces in its Music/ folder, as read with the game, sorted.
    const QStringList &pictureNames() const { return m_pictureNames; }
    const QStringList &musicNames() const { return m_musicNames; }
    // The file of the game's picture of that name (without extension); empty where there is
    // none.
    QString pictureFile(const QString &name) const;

private:
    // The credits' pictures in the game's picture folder.
    PictureSet picturesOf(const CreditsInstallation &credits) const;
    // Those of the credits' files that are there already, the black background's included.
    QStringList existingPictures(const CreditsInstallation &credits) const;
    QString blackFileName(const CreditsInstallation &credits) const;

    QString m_gameFolder;
    GameDatabase m_database;
    PictureUsage m_usage;
    QString m_databaseFile;
    QString m_pictureFolder; // as the game spells it
    QStringList m_pictureNames;
    QStringList m_musicNames;
};

// Puts the credits into an RPG Maker 2000/2003 game: the pictures of the ending (each two blocks
// high, see EndingCommands) and, for a black background, a black picture into Picture/, and a
// common event (trigger "call") that runs the ending. Everything that
// can be refused is refused before anything is written, with a German GameDatabaseError: a
// folder without a database, a database that does not read completely, a name the game's code
// page cannot hold or that is no file name, a picture number above what the engine can show, a
// database or folder without write access.
namespace CreditsInstaller {

// Checks the credits' names, then reads their game and checks them there.
InstallationCheck check(const CreditsInstallation &installation);

// Checks the credits' names, reads their game and writes the pictures, asking block for each of
// them twice: to check it before anything is written and to write it. Then a copy of the old
// database (RPG_RT.ldb.bak, or the next free RPG_RT.ldb.bak2, ...) and then the database with
// the event, replacing one of the same name in place or appending it with the next id. The
// database is replaced only once it is written completely, so a failing write leaves the old
// one.
InstallationResult install(const CreditsInstallation &installation, const BlockSource &block);

} // namespace CreditsInstaller
