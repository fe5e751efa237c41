#pragma once

struct LauncherState;
struct RunSelection;
class Host;
class RunWindow;

// The run of the chosen game, as the window's run buttons choose it: the Doom-engine run
// unless the game is a Build one.
void RunChosenGame(const RunSelection& in, LauncherState& state, Host& host, RunWindow& window);
