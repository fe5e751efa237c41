#pragma once

#include <QString>
#include <QStringList>

#include "launch/run_selection.h"
#include "sets/play_set.h"
#include "shared/launcher_state.h"

// What a run takes from a play set: the selection the window's readers would read and the
// launcher state the window would hold after choosing the set's game, program and options.
// Handed to the same runs as the window's choice, a set's line is the window's line.
struct SetRunInput {
    RunSelection selection;
    LauncherState state;
};

// The run input of the set, on the state given (the settings file and what else the launcher
// holds); the set's game, program, data file and option fragments replace the state's. Only
// the ticked files go in, in the set's order. Demos are no part of a set: the state's demo is
// left empty. The state names the set (playSet) and carries its compatibility level.
SetRunInput setRunInput(const PlaySet& set, const LauncherState& base);

// The other way: the set that keeps the window's choice (what its readers read and the state
// holds once a game is chosen), every file ticked, in the selection's order; dated when the
// store keeps it. A demo chosen is left out, as sets hold none. The set's run input is that
// choice again.
PlaySet playSetOf(const QString& name, const RunSelection& choice, const LauncherState& state);

// The name "Save as Play Set" offers for the choice: the first chosen pack's name without its
// extension, else the first chosen file's; empty when no file is chosen.
QString offeredSetName(const RunSelection& choice);

// The paths of the set's program, data file and ticked files (the CON and GRP files among
// them) that are not there any more, in that order; empty when all are.
QStringList goneSetParts(const PlaySet& set);

// What the user is told when a set can not start because of that, naming each path; the empty
// text when nothing has gone.
QString goneSetMessage(const PlaySet& set);
