#pragma once

#include "launch/run_selection.h"

class Host;
class RunWindow;
struct LauncherState;

// "Run Doom2" and the like: starts the chosen Doom-engine game for one player with the level
// list's WAD files and the options set, then switches the one-shot options off.
void RunDoomEngine(const RunSelection& in, LauncherState& state, Host& host, RunWindow& window);
