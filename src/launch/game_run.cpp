/*
 * Sends the run to one of two launches: an empty gametype means Doom-engine, any other text Build.
 */
#include "launch/game_run.h"

#include "launch/build_launch.h"
#include "launch/doom_launch.h"
#include "shared/launcher_state.h"

void RunChosenGame(const RunSelection& in, LauncherState& state, Host& host, RunWindow& window) {
    if (state.gametype.isEmpty())
        RunDoomEngine(in, state, host, window);
    else
        RunBuildEngine(in, state, host, window);
}
