#pragma once

class Host;
class WindowLinks;
struct GameFrameView;
struct GameProfile;
struct LauncherState;

// Loads the game's profile from the settings file into the state and fits the game frame and
// the rest of the window to it; offers the Setup tab when the game has no stored program.
void SelectGame(GameFrameView& view, const GameProfile& game, WindowLinks& window, Host& host,
                LauncherState& state);
