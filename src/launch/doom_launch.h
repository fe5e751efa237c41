#pragma once

#include <QString>

#include "launch/launch_lines.h"

class frmd2fe;

// The window's choices for a Doom-engine line (the program from txtexe, the boxes as they
// stand, the fragments of the state) with the WAD list and the patch switch given.
DoomLaunch doomChoices(const frmd2fe& form, const QString& wadList, const QString& patches = {});

// "Run Doom2" and the like: starts the chosen Doom-engine game for one player with the level
// browser's WAD files and the options set, then switches the one-shot options off.
void RunDoomEngine(frmd2fe& form);
