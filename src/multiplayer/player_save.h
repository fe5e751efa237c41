#pragma once

#include <QString>

#include "multiplayer/player_record.h"

// What saving a profile came to.
struct PlayerSave {
    bool ok = false;
    bool searched = false;  // the database was read and its listed records searched
    bool appended = false;  // a new record: its name goes to the top of the list
    QString message;        // why not, naming the file
};

// Saves the profile in the player database at path: every record of its name among the first
// `listed` (the names the list shows) is rewritten, else the profile is added after the last
// record. The whole change happens under the database's write lock, so a second launcher
// saving at the same moment waits, and the new record's place comes from the file's length
// as it is then.
PlayerSave savePlayerProfile(const QString& path, const PlayerProfile& profile, qsizetype listed);
