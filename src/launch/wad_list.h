#pragma once

class frmd2fe;
struct RunFiles;

// Builds the WAD list of the level browser's choice into the state's wad and the hidden
// txtfindwads, and shows it to the user. The click action of the hidden btnfindwads, run by
// the Doom-engine launch and the response-file save.
void FindWads(frmd2fe& form);
// The same with the files the chosen packs give the run (unpacked before).
void FindWads(frmd2fe& form, const RunFiles& packs);
