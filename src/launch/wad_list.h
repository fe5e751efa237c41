#pragma once

#include <QString>

#include "launch/run_selection.h"

class Host;
class RunWindow;
struct LauncherState;

// Builds the WAD list of the level list's choice into the state's wad and the hidden
// txtfindwads, and shows it to the user. The click action of the hidden btnfindwads, run by
// the Doom-engine launch and the response-file save. Returns the list as txtfindwads holds it.
QString FindWads(const RunSelection& in, LauncherState& state, Host& host, RunWindow& window);
