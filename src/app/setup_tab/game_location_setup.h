#pragma once

#include "settings/game_location.h"

class FoundListView;
class Host;
class WindowLinks;
struct LauncherState;
struct SetupView;

// "Save Current Game": the chosen game's program, folder and drive. A line of the found list
// (found, when the tab has one) saved is chosen at once, through the window.
void btnsave_Click(SetupView& view, const FoundListView* found, WindowLinks& window, Host& host,
                   LauncherState& state);
// A found line set up for the chosen game as "Save Current Game" stores it, from another part
// of the window: the program, its folder and drive, and the data file (empty: none) are written
// and taken for the next run at once, the data file box showing it. Nothing is asked and no
// restart is told. False, after a message naming the settings file, when a write failed.
bool setUpFoundLine(SetupView& view, LauncherState& state, Host& host, const QString& program,
                    const QString& dataFile);
// "Save Default Map Dir": the set-up folder as the chosen game's level folder.
void btnmapdir_Click(const SetupView& view, const LauncherState& state, Host& host);
// "Make Default Level Directory": the level browser's folder as the chosen game's level folder.
void mnuleveldir_Click(const QString& levelFolder, const LauncherState& state, Host& host);

// The set-up lists follow each other: a drive shows its current folder, a folder its programs.
void Drive2_Change(SetupView& view, Host& host);
void Dir2_Change(SetupView& view);
// Puts the set-up lists at the folder the launcher was started in.
void showSetupFolder(SetupView& view, const QString& folder);
