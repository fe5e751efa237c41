#pragma once

class frmd2fe;

// "Run Doom2" and the like: starts the chosen Doom-engine game for one player with the level
// browser's WAD files and the options set, then switches the one-shot options off.
void RunDoomEngine(frmd2fe& form);
