#pragma once

#include "launch/run_selection.h"
#include "multiplayer/network_endpoint.h"
#include "multiplayer/player_record.h"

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

// "Run Doom Multiplayer": starts the Doom-engine game's network set-up tool from its folder
// (or, for "Internet", the engine itself; see runInternetGame).
void playDoomNetwork(const NetworkRun& in, LauncherState& state, Host& host, RunWindow& window);
// "Run Duke3d Multiplayer": sets COMMIT's connection keys and starts COMMIT from the game's
// folder.
void playCommit(const NetworkRun& in, LauncherState& state, Host& host, RunWindow& window);
