#pragma once

#include "multiplayer/player_record.h"

class frmd2fe;

// The profile the "Multiplayer" tab shows, and showing one there.
PlayerProfile profileFromForm(const frmd2fe& form);
void showProfile(frmd2fe& form, const PlayerProfile& profile);

// "Save Deathmatch Database": rewrites every stored profile of the name shown, or appends a
// new one and lists its name first.
void btnsavem_Click(frmd2fe& form);
// The user picked a name: the last stored profile of that name fills the tab.
void cboname_Click(frmd2fe& form);

// Tells the user that the player database could not be used.
void reportDatabaseFault(frmd2fe& form, const QString& message);
