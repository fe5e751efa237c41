#pragma once

class Host;
class QMenu;
struct LauncherState;
struct LevelView;

// Lists the chosen game's folders (the state's) in the "Recent Folders" menu again; a pick
// moves the level browser there.
void fillRecentMenu(QMenu* menu, LevelView& view, Host& host, LauncherState& state);

// The "Recent Folders" menu (on the File and the Options menus) and "Go to Folder..."
// (Ctrl+L) of the level browser.
// wireRecentFolders (app/wiring.h) adds them.
