#pragma once

#include <QString>
#include <optional>

#include "multiplayer/network_launch.h"
#include "shared/launcher_state.h"

class Host;
class QWidget;
class RunWindow;
struct MultiplayerView;

// The tab's "Play set:" drop-down. Its first line leaves the network runs to the window's own
// choice, as they always were; any other line is a play set, whose files (in its load order)
// and options the host and join runs take instead, so that every player starts the same files
// in the same order.

// Makes the caption and the drop-down on the tab's page.
void buildPlaySetChooser(MultiplayerView& view, QWidget* page);

// Lists the play sets of the settings file's folder after the first line, the latest used
// first; the set chosen stays chosen while it is there, else the first line is. Called when
// the tab is built and each time it is opened, never at start-up.
void fillPlaySetChooser(MultiplayerView& view, const LauncherState& state);

// The name of the set chosen; empty for the first line.
QString chosenPlaySetName(const MultiplayerView& view);

// The run with the chosen set: the window's profile and meeting place with the set's files,
// and the state with the set's game, program and options on the window's. Nothing when no set
// is chosen or the chosen one is no longer in the file.
struct NetworkSetRun {
    NetworkRun run;
    LauncherState state;
};
std::optional<NetworkSetRun> networkSetRun(const MultiplayerView& view, const NetworkRun& window,
                                           const LauncherState& state);

// What a run button does with a set chosen: a set that has gone from the file, or whose program
// or files have gone, is named and nothing starts; else the run starts on the set's state (the
// window's own choice, boxes and state are left as they are) and the set is dated as just
// used. False
// when no set is chosen: the button runs as it always did.
using NetworkStart = void (*)(const NetworkRun&, LauncherState&, Host&, RunWindow&);
bool startNetworkSet(const MultiplayerView& view, const NetworkRun& window,
                     const LauncherState& state, Host& host, RunWindow& runWindow,
                     NetworkStart start);
