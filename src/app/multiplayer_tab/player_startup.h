#pragma once

class frmd2fe;

// The last step of start-up: fills the player-name list from the player database.
void loadPlayerNames(frmd2fe& form);
