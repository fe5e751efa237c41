#pragma once

class frmd2fe;

// "Run Duke3d" and the like: starts the chosen Build-engine game for one player with the
// level browser's map files, then switches the one-shot options off. The window stays
// minimised.
void RunBuildEngine(frmd2fe& form);
