#pragma once

#include "launch/run_selection.h"

class Host;
class RunWindow;
struct LauncherState;

// "Run Duke3d" and the like: starts the chosen Build-engine game for one player with the
// level list's map files, then switches the one-shot options off. The window stays
// minimised.
void RunBuildEngine(const RunSelection& in, LauncherState& state, Host& host, RunWindow& window);
