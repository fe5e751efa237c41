#pragma once

#include <QString>

#include "launch/launch_lines.h"

class DirList;
class Host;
class WindowLinks;
struct LauncherState;
struct LevelView;

// Moves the level browser to the folder (its file lists follow). An empty text leaves it
// where it is; a folder that can not be read leaves it there too, and the user is told.
// Returns whether the folder was read and is shown now.
bool showLevelFolder(LevelView& view, Host& host, const QString& folder);

// The same for a folder the user named (dropped, typed or picked from the recent ones): the
// drive list also shows the folder's drive.
bool goToLevelFolder(LevelView& view, Host& host, const QString& folder);

// The files selected in the level list, in list order, with the folder list's folder: what
// every level list of a launch is built from.
LevelSelection levelChoice(const LevelView& view);
// The same, running the shared counter over the items as the classic loops do.
LevelSelection selectedLevels(const LevelView& view, LauncherState& state);

// A double click in the level list: with a game and at least one level chosen, the run of the
// chosen game's engine starts, as a press of its run button would.
void File1_DblClick(const LevelView& view, WindowLinks& window, Host& host, LauncherState& state);

// F5: the folder lists read their folders again, and the file lists show them anew with their
// choice kept (the Setup tab's too, setupFolders, once it is built; null before).
void rereadShownFolders(const LevelView& view, DirList* setupFolders, Host& host);

// "Refresh Wad List": the level list reads its folder again.
void mnurefresh_Click(LevelView& view, Host& host);

// "Empty Level Pack Cache": removes the unpacked packs no running game uses, and says so.
void mnuemptypacks_Click(Host& host);
