#pragma once

#include <QString>
#include <vector>

#include "engines/discovery.h"

// One line of the set-up tab's found list: what choosing it fills in.
struct FoundEntry {
    QString program;  // full path
    QString folder;   // the program's folder
    QString iwad;     // the data file, or empty when the program finds its own
    QString line;     // "crispy-doom — freedoom1.wad (Freedoom: Phase 1)"
    QString shown;    // in two rows for the narrow list: "crispy-doom\nfreedoom1.wad"
};

// What was found for the game of the settings section, best first: what lies in the
// launcher's own folders (the program, then the data file), then the game's own data
// before Freedoom before FreeDM, native engines before DOS games, then the engine table's
// order, then the paths. Every engine of the game is paired with every data file of it; an
// engine with no data file for the game gets a line of its own.
std::vector<FoundEntry> foundEntries(const Findings& findings, const QString& section);
