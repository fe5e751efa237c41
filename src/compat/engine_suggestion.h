#pragma once

#include <QString>
#include <vector>

struct EngineKind;

// Which of the programs offered for a game load what the chosen files' maps need, and which of
// them plays the maps most as they were made.
struct EngineSuggestion {
    std::vector<bool> loads;  // one per program offered
    int suggested = -1;       // the index of the most faithful, or -1
    QString why;              // "for vanilla maps", "for Boom, MBF or MBF21 maps" ...
};

// The programs offered (engines of the table; null for a DOS game's own program, which loads
// nothing beyond its own maps) against the MapNeed bits of the chosen files. The most faithful
// engine by what the maps need most: Hexen-format, UDMF or ZDoom lumps: UZDoom, then GZDoom;
// Boom, MBF or MBF21: dsda-doom, Woof!, Nugget Doom; limit-removing: the Crispy family;
// vanilla: the Chocolate family. Where none of those is offered, the offered engine that loads
// the needs with the least beyond them, first in the order given. Vanilla maps get no suggestion
// beyond the Chocolate family: every engine plays them.
EngineSuggestion suggestEngine(unsigned needs, const std::vector<const EngineKind*>& offered);
