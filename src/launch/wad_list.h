#pragma once

#include <QString>

#include "launch/run_selection.h"

class Host;
class RunWindow;
struct LauncherState;
struct RunFiles;

// The Options menu's "Show the WAD List Before a Run", kept in the settings file: shown unless
// the file says otherwise, as the launcher always did.
bool wadListShownBeforeRun(const QString& inifile, QString& inibuf);
// Keeps the choice; writes only when the file holds another. False, with *reason, when the
// file could not be written.
bool keepWadListShown(const QString& inifile, QString& inibuf, bool shown, QString* reason);

// Builds the WAD list of the level list's choice into the state's wad and the hidden
// txtfindwads, and shows it to the user unless the Options menu says not to. The click action
// of the hidden btnfindwads, run by the Doom-engine launch and the response-file save. Returns
// the list as txtfindwads holds it.
QString FindWads(const RunSelection& in, LauncherState& state, Host& host, RunWindow& window);
// The same with the files the chosen packs give the run (unpacked before).
QString FindWads(const RunSelection& in, const RunFiles& packs, LauncherState& state, Host& host,
                 RunWindow& window);
