#pragma once

#include <QString>

#include "dos/dos_start.h"
#include "launch/launch_lines.h"
#include "launch/run_selection.h"

struct LauncherState;

// What the one-player runs start, joined from the selection and the state. Nothing here shows
// a dialog, changes a folder or touches the state: the command-line view calls these at every
// change, and the runs call them for the line they start.

// The Doom-engine choices (the boxes as typed, the state's fragments) with the WAD list given.
DoomLaunch doomChoices(const OptionBoxes& boxes, const LauncherState& state,
                       const QString& wadList);

// The WAD list the Doom-engine run builds from the level list's choice.
QString plannedWadList(const RunSelection& in, const LauncherState& state);

// The Doom-engine line with the WAD list given (the run hands in the list it showed).
QString doomStartLine(const RunSelection& in, const LauncherState& state, const QString& wadList);

// The Build-engine line with the selected maps.
QString buildStartLine(const RunSelection& in, const LauncherState& state);

// Whether a press of the chosen game's run button would start anything: a game is chosen,
// and a Doom-engine game also has its folder. The command-line view reads the selection only
// then.
bool plansAStart(const LauncherState& state);

// The line a press of the chosen game's run button would start now, or the empty text when
// that press would start nothing (no game chosen). A Load Savegame box ticked without a slot
// shows the switch alone: the run asks for the slot when it starts.
QString plannedStartLine(const RunSelection& in, const LauncherState& state);

// What the command-line view shows: the line plannedStartLine gives, or, for a DOS program, the
// DOSBox line that runs it and, in brackets, the DOS line it runs (its paths as DOS paths).
// Where the DOS program can not be started (no DOSBox, a line too long for DOS) the line is
// followed by the reason. Reads the settings file and the program's first bytes, and writes
// nothing.
QString shownStartLine(const RunSelection& in, LauncherState& state);

// The same for any line started in the game's folder, with what a DOS program does with a
// tail too long for DOS.
QString shownLine(const QString& line, LongTail longTail, LauncherState& state);
