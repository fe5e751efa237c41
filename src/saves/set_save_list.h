#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The saves in a play set's save folder as the player knows them: by the description typed in
// the game and when it was saved, each with the slot its file name gives.
struct SetSave {
    QString fileName;     // as it is in the folder ("doomsav3.dsg")
    int slot = -1;        // what -loadgame takes
    QDateTime saved;      // the file's modification time
    QString description;  // as typed in the game, or the file's name when it can't be read
};

// The slot of a save file by its name (any case): Chocolate Doom's and the DOS programs'
// doomsavN.dsg, hticsavN.hsg and hexN.hxs, and the Boom line's own names, which end in the slot
// number before ".dsg" as the engine counts it (prbmsav12.dsg, woofsav3.dsg). Nothing for any
// other name.
std::optional<int> saveSlotOfName(const QString& fileName);

// The save files of the folder with a slot, newest first (a tie by name); an empty list for a
// folder that isn't there. A file whose description can't be read (cut short, of another game
// or engine, huge, with control characters) is listed by its name.
QList<SetSave> setSavesIn(const QString& folder);

// The newest of the saves, or none when there is none.
std::optional<SetSave> newestSave(const QList<SetSave>& saves);

// What the "Load Savegame" list shows for a save: its description and when it was saved.
QString setSaveChoiceText(const SetSave& save);
