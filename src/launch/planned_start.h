#pragma once

#include <QString>

#include "dos/dos_start.h"

class frmd2fe;

// What the one-player runs start, joined from the window as it stands. Nothing here shows a
// dialog, changes a folder or touches the state: the command-line view calls these at every
// change, and the runs call them for the line they start.

// The WAD list the Doom-engine run builds from the level browser's choice.
QString plannedWadList(const frmd2fe& form);

// The Doom-engine line with the WAD list given (the run hands in the list it showed).
QString doomStartLine(const frmd2fe& form, const QString& wadList);

// The Build-engine line with the selected maps.
QString buildStartLine(const frmd2fe& form);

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

// The same for any line started in the game's folder, with what a DOS program does with a
// tail too long for DOS.
QString shownLine(frmd2fe& form, const QString& line, LongTail longTail);
