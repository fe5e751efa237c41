#pragma once

#include <QString>

class frmd2fe;

// "Run Doom Multiplayer": starts the Doom-engine game's network set-up tool from its folder.
void btnplay_Click(frmd2fe& form);
// "Run Duke3d Multiplayer": sets COMMIT's connection keys and starts COMMIT from the game's
// folder.
void btnbuildmulti_Click(frmd2fe& form);

// Appends to wad every selected file of the level list whose name ends in the kind ("WAD",
// "MAP", told without regard to case), in list order.
void appendSelectedLevels(frmd2fe& form, const QString& kind);

// After a launch every one-shot option serves no other: the level files go, the level list
// is read again, and the demo, extra, monster, respawn and savegame options are cleared,
// boxes and all.
void clearOneShotOptions(frmd2fe& form);
