#pragma once

class frmd2fe;

// The main window's start-up: finds the settings file, reads the default game and, when the
// launcher was given a level file, hands it to that game and ends (launch/pass_through.h).
// Returns false then.
bool runStartup(frmd2fe& form);
