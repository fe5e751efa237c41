#pragma once

#include <QString>

#include "launch/launch_lines.h"
#include "multiplayer/network_lines.h"

class frmd2fe;

// The games that have network tools of their own: Doom, Doom2, Heretic and Hexen.
bool isDoomNetworkGame(const QString& section);

// The network line's level list: what wad holds, then the selected WAD files, with " -file "
// in front; empty when there is neither.
QString networkWadList(const QString& wad, const LevelSelection& levels);
// Everything the network line is joined from, with that level list, as the window stands.
DoomNetworkInputs networkChoices(const frmd2fe& form, const QString& wad);

// "Run Doom Multiplayer": starts the Doom-engine game's network set-up tool from its folder.
void btnplay_Click(frmd2fe& form);
// "Run Duke3d Multiplayer": sets COMMIT's connection keys and starts COMMIT from the game's
// folder.
void btnbuildmulti_Click(frmd2fe& form);

// The line the Multiplayer tab's button for the chosen game (Run Doom Multiplayer for the
// Doom-engine games, the COMMIT button for the Build ones) would start now: the set-up tool's
// line, the engine's own for an internet game, COMMIT's. Empty where the press would start
// nothing. Shows no dialog and changes nothing.
QString plannedNetworkStartLine(const frmd2fe& form);
