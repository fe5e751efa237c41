#pragma once

class frmd2fe;

// Lists the chosen game's folders in the "Recent Folders" menu again.
void refreshRecentMenu(frmd2fe& form);

// The "Recent Folders" menu (on the File and the Options menus) and "Go to Folder..."
// (Ctrl+L) of the level browser.
// wireRecentFolders (app/wiring.h) adds them.
