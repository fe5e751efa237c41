#pragma once

#include <QString>

#include "dos/dos_start.h"
#include "launch/launch_lines.h"
#include "launch/run_selection.h"
#include "packs/pack_files.h"

struct LauncherState;

// What the one-player runs start, joined from the selection and the state. Nothing here shows
// a dialog, changes a folder or touches the state: the command-line view calls these at every
// change, and the runs call them for the line they start.

// What the level packs and patches chosen in the level list give a run, for the program in the
// program box: planned (nothing is unpacked; the command-line view) or prepared (every pack
// unpacked now; a run that starts). Empty, and nothing asked of the disk, when none is chosen.
RunFiles plannedPackFiles(const RunSelection& in);
RunFiles preparedPackFiles(const RunSelection& in);

// The Doom-engine choices (the boxes as typed, the state's fragments) with the WAD list and the
// patch switch given.
DoomLaunch doomChoices(const OptionBoxes& boxes, const LauncherState& state, const QString& wadList,
                       const QString& patches = {});

// The WAD list the Doom-engine run builds from the level list's choice: the chosen WADs, then
// those of the packs.
QString plannedWadList(const RunSelection& in, const LauncherState& state, const RunFiles& packs);

// The Doom-engine line with the WAD list given (the run hands in the list it showed) and the
// packs' patches.
QString doomStartLine(const RunSelection& in, const LauncherState& state, const QString& wadList,
                      const RunFiles& packs);

// The Build-engine line with the selected maps, then those of the packs: a native Build port
// of the engine table gets its own switches, a DOS program or an unknown one the classic line.
QString buildStartLine(const RunSelection& in, const LauncherState& state, const RunFiles& packs);

// What the line leaves out of the choice, one sentence each: a native Build port given
// switches it lacks (Raze's skill) or more maps than the one it takes. Empty for any other
// program, which gets the classic line.
QStringList plannedStartNotes(const RunSelection& in, const LauncherState& state);

// The line a level file given on the launcher's command line starts the default game with:
// "<program> -file <arguments>", or, for a native Build port given a map, the map behind the
// port's own map switch and the other arguments as they stand.
QString passThroughLine(const QString& exe, const QString& gameFolder, const QString& arguments);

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
// Where the DOS program can not be started (no DOSBox, a line too long for DOS) or a chosen
// pack would be refused, the line is followed by the reason. Reads the settings file, the
// program's first bytes and the chosen archives' directories, and writes nothing.
QString shownStartLine(const RunSelection& in, LauncherState& state);

// The same for any line started in the game's folder, with what a DOS program does with a
// tail too long for DOS.
QString shownLine(const QString& line, LongTail longTail, LauncherState& state);
