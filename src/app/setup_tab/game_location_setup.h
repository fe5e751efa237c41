#pragma once

#include "settings/game_location.h"

class frmd2fe;

// "Save Current Game": the chosen game's program, folder and drive.
void btnsave_Click(frmd2fe& form);
// "Save Default Map Dir": the set-up folder as the chosen game's level folder.
void btnmapdir_Click(frmd2fe& form);
// "Make Default Level Directory": the level browser's folder as the chosen game's level folder.
void mnuleveldir_Click(frmd2fe& form);

// The set-up lists follow each other: a drive shows its current folder, a folder its programs.
void Drive2_Change(frmd2fe& form);
void Dir2_Change(frmd2fe& form);
// Puts the set-up lists at the folder the launcher was started in.
void showSetupFolder(frmd2fe& form, const QString& folder);
