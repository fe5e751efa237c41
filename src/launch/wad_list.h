#pragma once

class frmd2fe;

// Builds the WAD list of the level browser's choice into the state's wad and the hidden
// txtfindwads, and shows it to the user. The click action of the hidden btnfindwads, run by
// the Doom-engine launch and the response-file save.
void FindWads(frmd2fe& form);
