#pragma once

#include <QString>

class frmd2fe;

// "Run Doom Multiplayer": starts the Doom-engine game's network set-up tool from its folder.
void btnplay_Click(frmd2fe& form);
// "Run Duke3d Multiplayer": sets COMMIT's connection keys and starts COMMIT from the game's
// folder.
void btnbuildmulti_Click(frmd2fe& form);
