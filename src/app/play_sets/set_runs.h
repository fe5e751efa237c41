#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "launch/run_selection.h"
#include "launch/run_window.h"
#include "sets/load_order.h"
#include "sets/play_set.h"
#include "sets/set_run.h"

class Host;
struct LauncherState;
struct PlaySetsView;

// What the Play Sets handlers work with: the host, the window's state (its settings file among
// it, beside which the sets are kept), the window as the runs' RunWindow, and the command-line
// view, which holds the line given while a run goes (the set's line; the release shows the
// window's own again).
struct SetRunPlace {
    Host& host;
    LauncherState& state;
    RunWindow& window;
    PlaySetsView& view;
    std::function<std::shared_ptr<void>(const SetRunInput&)> holdLine;
};

// The folder of the sets file: that of the settings file the window uses.
QString setsFolder(const LauncherState& state);

// Starts the set as the window's run button would start its choice, with the WAD list box and
// the prompts of any run; a set whose program or files have gone says which and starts
// nothing. A load fragment given (" -loadgame 3") stands in for the set's own: a run that
// continues a saved game. The set comes first in the menu after it has started, and the run
// is the last run.
void startPlaySet(SetRunPlace& place, const PlaySet& set, const QString& loadFragment = {});

// "Run Again": the last run started from the window, of this session or else the one the sets
// file recorded, started again. Nothing to run again: the user is told.
void runAgain(SetRunPlace& place);
// Whether there may be a last run to start, without reading the sets file: one of this
// session, or a sets file. The menu reads the file when it opens.
bool mayHaveLastRun(const PlaySetsView& view, const LauncherState& state);

// A run of the window's own choice (the Run button, a double click): the run goes through the
// window given, and when it got as far as starting its program the choice is kept as the last
// run. The map is the Map drop-down's text.
void runKeptAsLast(SetRunPlace& place, const RunSelection& choice, const QString& map,
                   const std::function<void(RunWindow&)>& run);

// "Save as Play Set…": asks a name, offering the first pack's or file's, and keeps the
// window's choice (its files in the order held for them, the map chosen) under it. A name
// refused says why and writes nothing; a cancel does nothing.
void saveAsPlaySet(Host& host, const LauncherState& state, const RunSelection& choice,
                   const QString& map, const std::optional<LoadOrder>& order);

// The set of the window's choice under the name, as saved: the files in the order held,
// unticked ones kept unticked.
PlaySet setOfChoice(const QString& name, const RunSelection& choice, const LauncherState& state,
                    const QString& map, const std::optional<LoadOrder>& order);
