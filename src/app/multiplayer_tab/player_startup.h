#pragma once

#include <functional>

class Host;
struct LauncherState;
struct MultiplayerView;

// The last step of start-up: reads the player database (a fault in it is told now) and gives
// what fills the player-name list from it, for when the Multiplayer tab is built.
std::function<void(MultiplayerView&)> loadPlayerNames(Host& host, const LauncherState& state);
