/*
 * Both functions ask for the newest save on the same run input, so the menu item and the run
 * agree.
 */
#include "sets/set_continue.h"

#include "launch/set_saves.h"

SetRunInput continueRunInput(const PlaySet& set, const LauncherState& base) {
    SetRunInput input = setRunInput(set, base);
    const QString load = continueLoad(setSavesOf(input.state, input.selection.boxes.exe));
    // With no save to load, the set's own -loadgame choice stays.
    if (!load.isEmpty()) input.state.load = load;
    return input;
}

bool setHasSaves(const PlaySet& set, const LauncherState& base) {
    const SetRunInput input = setRunInput(set, base);
    return !continueLoad(setSavesOf(input.state, input.selection.boxes.exe)).isEmpty();
}
