#pragma once

#include "multiplayer/player_record.h"

class Host;
struct LauncherState;
struct MultiplayerView;

// The profile the "Multiplayer" tab shows, and showing one there.
PlayerProfile shownProfile(const MultiplayerView& view);
void showProfile(MultiplayerView& view, const PlayerProfile& profile);

// "Save Deathmatch Database": rewrites every stored profile of the name shown, or appends a
// new one and lists its name first.
void btnsavem_Click(MultiplayerView& view, LauncherState& state, Host& host);
// The user picked a name: the last stored profile of that name fills the tab.
void cboname_Click(MultiplayerView& view, const LauncherState& state, Host& host);

// Tells the user that the player database could not be used.
void reportDatabaseFault(Host& host, const QString& message);
