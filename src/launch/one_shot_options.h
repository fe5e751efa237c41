#pragma once

class RunWindow;
struct LauncherState;

enum class Engine { Doom, Build };

// After a launch (started or not) the options that serve one launch are switched off: the
// WAD list is emptied, the level list read again, and extra parameters, demos, no monsters,
// fast monsters, respawn and savegame emptied with their boxes cleared; a Build-engine launch
// also drops its external GRP and CON. Sound and the option boxes stay.
void switchOffOneShotOptions(LauncherState& state, Engine engine, RunWindow& window);
