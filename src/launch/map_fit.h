#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "maps/map_needs.h"

// Whether the chosen engine can run the chosen level files' maps, as plain data: the game's
// section, the program's file name, what the maps need (MapNeed bits) and which kinds of
// markers the level files and the game's data file hold.
struct MapFitInput {
    QString section;      // "doom2"
    QString programName;  // "chocolate-doom", "DOOM2.EXE"
    unsigned needs = 0;
    bool episodeMaps = false;  // the level files hold ExMy maps
    bool numberedMaps = false;
    bool dataEpisodeMaps = false;  // the game's data file holds ExMy maps
    bool dataNumberedMaps = false;
};

struct MapFit {
    QString warning;      // empty when nothing is known to be wrong
    QStringList capable;  // found engines of the game that load what the maps need
    QString engine;       // the chosen engine as the warning names it
};

// Whether a program of the engine table is on this computer: the caller's search.
using EngineFound = std::function<bool(const char* program)>;

// What the run tells before it starts: the needs the chosen engine does not load, and maps of
// the other kind than the game's data file holds. An engine the table does not know is told
// nothing about.
MapFit mapFit(const MapFitInput& in, const EngineFound& found);
// The same, the needs named by what the level files were found to hold (MapList::uses).
MapFit mapFit(const MapFitInput& in, const EngineFound& found, const MapUses& uses);

// The question the run asks with the warning: go on anyway?
QString mapFitQuestion(const MapFit& fit);
