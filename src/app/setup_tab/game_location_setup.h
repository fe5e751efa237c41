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
// "Save Default Map Dir": the set-up folder as the chosen game's level folder.
void btnmapdir_Click(const SetupView& view, const LauncherState& state, Host& host);
// "Make Default Level Directory": the level browser's folder as the chosen game's level folder.
void mnuleveldir_Click(const QString& levelFolder, const LauncherState& state, Host& host);

// The set-up lists follow each other: a drive shows its current folder, a folder its programs.
void Drive2_Change(SetupView& view, Host& host);
void Dir2_Change(SetupView& view);
// Puts the set-up lists at the folder the launcher was started in.
void showSetupFolder(SetupView& view, const QString& folder);
