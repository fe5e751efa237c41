#pragma once

#include <QString>

#include "sets/play_set.h"
#include "sets/set_run.h"

// "Continue <name>": the set's run that loads its newest save. The newest save of the set's
// save folder (by the time it was saved) gives its slot to -loadgame, in the engine's own
// numbering; for an engine whose -loadgame takes a file, the file. A set without a save yet,
// or with Keep Saves Apart off, starts as the set's plain run does.
SetRunInput continueRunInput(const PlaySet& set, const LauncherState& base);

// Whether Continue has a save to load for the set: what the menu item shows.
bool setHasSaves(const PlaySet& set, const LauncherState& base);
