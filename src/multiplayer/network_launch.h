#pragma once

#include <QString>

#include "launch/launch_lines.h"
#include "launch/run_selection.h"
#include "multiplayer/network_lines.h"
#include "multiplayer/player_record.h"
#include "platform/network_endpoint.h"

class Host;
class RunWindow;
struct LauncherState;

// What a network run is started from: the one-player selection, the player's profile as the
// "Multiplayer" tab shows it, and where the game meets.
struct NetworkRun {
    RunSelection selection;
    PlayerProfile profile;
    EndpointTexts endpoint;
};

// The games that have network tools of their own: Doom, Doom2, Heretic and Hexen.
bool isDoomNetworkGame(const QString& section);

// The network line's level list: what wad holds, then the selected WAD files, with " -file "
// in front; empty when there is neither.
QString networkWadList(const QString& wad, const LevelSelection& levels);
// Everything the network line is joined from, with that level list.
DoomNetworkInputs networkInputs(const NetworkRun& in, const LauncherState& state,
                                const QString& wad);

// "Run Doom Multiplayer": starts the Doom-engine game's network set-up tool from its folder
// (or, for "Internet", the engine itself; see runInternetGame).
void playDoomNetwork(const NetworkRun& in, LauncherState& state, Host& host, RunWindow& window);
// "Run Duke3d Multiplayer": sets COMMIT's connection keys and starts COMMIT from the game's
// folder.
void playCommit(const NetworkRun& in, LauncherState& state, Host& host, RunWindow& window);

// The line the Multiplayer tab's button for the chosen game (Run Doom Multiplayer for the
// Doom-engine games, the COMMIT button for the Build ones) would start now: the set-up tool's
// line, the engine's own for an internet game, COMMIT's. Empty where the press would start
// nothing. Shows no dialog and changes nothing.
QString plannedNetworkStartLine(const NetworkRun& in, const LauncherState& state);
