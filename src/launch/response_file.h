#pragma once

#include <QString>

#include "launch/run_selection.h"

class Host;
class RunWindow;
struct LauncherState;

// Writes the current choices, in the Doom-engine form, as one line into the file of the name
// given (txtresname) in the game's folder. Only the WAD list is emptied afterwards.
void SaveResponseFile(const RunSelection& in, const QString& fileName, LauncherState& state,
                      Host& host, RunWindow& window);

// Starts the chosen game (the program exe, as txtexe holds it) with "@" and the response file
// last double-clicked in fileresponse.
void RunResponseFile(const QString& exe, const QString& fileName, LauncherState& state, Host& host);
