#pragma once

class frmd2fe;
struct GameProfile;

// Loads the game's profile from the settings file and fits the window to it; offers the
// set-up tab when the game has no stored program.
void SelectGame(frmd2fe& form, const GameProfile& game);
