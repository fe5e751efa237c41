#pragma once

#include <QString>

class frmd2fe;

// The chosen game's data file (key iwad=), from the set-up tab's data file box. Written only
// when the box names a file or the section already has the key, so a game set up without
// one keeps a section that older copies read the same. False with *reason when the write
// failed.
bool saveGameDataFile(frmd2fe& form, QString* reason);
