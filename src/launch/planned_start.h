#pragma once

#include <QString>

#include "packs/pack_files.h"

class frmd2fe;

// What the one-player runs start, joined from the window as it stands. Nothing here shows a
// dialog, changes a folder or touches the state: the command-line view calls these at every
// change, and the runs call them for the line they start.

// What the level packs and patches chosen in the level list give a run, for the program in the
// program box: planned (nothing is unpacked; the command-line view) or prepared (every pack
// unpacked now; a run that starts). Empty, and nothing asked of the disk, when none is chosen.
RunFiles plannedPackFiles(const frmd2fe& form);
RunFiles preparedPackFiles(const frmd2fe& form);

// The WAD list the Doom-engine run builds from the level browser's choice: the chosen WADs,
// then those of the packs.
QString plannedWadList(const frmd2fe& form, const RunFiles& packs);

// The Doom-engine line with the WAD list given (the run hands in the list it showed) and the
// packs' patches.
QString doomStartLine(const frmd2fe& form, const QString& wadList, const RunFiles& packs);

// The Build-engine line with the selected maps, then those of the packs.
QString buildStartLine(const frmd2fe& form, const RunFiles& packs);

// The line a double click on the response file starts.
QString responseStartLine(const frmd2fe& form, const QString& fileName);

// The line a press of the chosen game's run button would start now, or the empty text when
// that press would start nothing (no game chosen). A Load Savegame box ticked without a slot
// shows the switch alone: the run asks for the slot when it starts.
QString plannedStartLine(const frmd2fe& form);

// What the command-line view shows: the line plannedStartLine gives, or, for a DOS program, the
// DOSBox line that runs it and, in brackets, the DOS line it runs (its paths as DOS paths).
// Where the DOS program can not be started (no DOSBox, a line too long for DOS) the line is
// followed by the reason. Reads the settings file and the program's first bytes, and writes
// nothing.
QString shownStartLine(frmd2fe& form);
