#pragma once

#include <QString>

class Host;
struct LauncherState;

// Finds the settings file and reads the default game's profile into the state. Returns the
// default game's section, "nogame" when none is named.
QString readDefaultGame(Host& host, LauncherState& state);

// Started with a level file: the default game gets it behind -file (a Build port a map behind
// its own map switch), and the launcher ends whether or not the game could be started. A line too
// long for a DOS game goes into a response file, which only the Doom-engine games read; DOSBox is
// left to itself, as the launcher ends at once. Returns whether a game was started.
bool passThrough(Host& host, LauncherState& state, const QString& defaultGame,
                 const QString& arguments);

// The same hand-over without a main window, as the program does it when it was given a level
// file: the window would never be shown, so it is not built. Ends the launcher; returns
// whether a game was started (false: no default game, or it could not be started, and the
// user was told).
bool runPassThrough(Host& host);
