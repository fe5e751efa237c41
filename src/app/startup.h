#pragma once

class frmd2fe;
class Host;

// The main window's start-up: finds the settings file, reads the default game and, when the
// launcher was given a level file, hands it to that game and ends. Returns false then.
bool runStartup(frmd2fe& form);

// The same hand-over without a main window, as the program does it when it was given a level
// file: the window would never be shown, so it is not built. Ends the launcher; returns
// whether a game was started (false: no default game, or it could not be started, and the
// user was told).
bool runPassThrough(Host& host);
