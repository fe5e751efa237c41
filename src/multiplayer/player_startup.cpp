#include "multiplayer/player_startup.h"

void loadPlayerNames(frmd2fe&) {}
