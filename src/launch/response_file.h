#pragma once

class frmd2fe;

// Writes the current choices, in the Doom-engine form, as one line into the file named by
// txtresname in the game's folder. Only the WAD list is emptied afterwards.
void SaveResponseFile(frmd2fe& form);

// Starts the chosen game with "@" and the response file last double-clicked in fileresponse.
void RunResponseFile(frmd2fe& form);

// The save button is captioned after the name typed.
void txtresname_Change(frmd2fe& form);
