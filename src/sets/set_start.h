#pragma once

#include <QString>

#include "sets/play_set_store.h"

class Host;

// Play sets from outside the window: `tarvolin --set NAME` and `tarvolin --list-sets`, and the
// desktop shortcuts that run the first.

// The play sets of the launcher in that program folder: playsets.ini beside its settings file.
PlaySetStore playSetStoreOf(const QString& programFolder);

// The line a name no set has gets on the standard error, ending in a line break.
QString missingSetText(const QString& name);

// Starts the set as the window starts it when the user chooses it from the Play Sets menu, the
// way the pass-through starts a level: no main window; its game's run (the WAD list shown
// first when the settings say so, the prompts) with the settings file as the window holds
// it, then the set is dated as just used. A set whose program or files have gone is reported
// through the host, naming them, and starts nothing. Ends the launcher (once the game has
// ended when the set's saves were moved into its folder); returns whether the
// run reached the start of its game.
bool runPlaySet(Host& host, const PlaySet& set);
