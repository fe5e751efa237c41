#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "engines/engine_table.h"
#include "engines/game_data.h"
#include "maps/wad_directory.h"

// What a pack tells of the compatibility level it was made for, gathered by the caller from
// the readers of maps/: its COMPLVL lump, what its maps need, and its text file.
struct PackSigns {
    std::optional<QByteArray> complvl;  // the COMPLVL lump's bytes, when the pack has one
    bool hasMaps = false;               // the pack holds maps at all
    unsigned needs = 0;                 // MapNeed bits of its maps
    int dataLevel = 0;    // the level of the data file for vanilla maps (2, 3, 4); 0 unknown
    QByteArray textFile;  // the pack's text file, empty when it has none
};

// A level and where it came from ("from the maps: Boom specials"); level 0 is no suggestion.
struct LevelSuggestion {
    int level = 0;
    QString source;
};

// The pack's level: its COMPLVL lump first (the author's own word to the engines), then a level
// its text file names outright ("complevel 9", "-cl 21"), then what its maps need, then what the
// text file's "Advanced engine needed" and "Tested With" lines name. Nothing is suggested for
// maps only the ZDoom family plays, whose engines take no level.
LevelSuggestion suggestLevel(const PackSigns& pack);

// The bytes of the WAD's COMPLVL lump (the last one, as the engines take it), or nothing. The
// lump is read only when it lies inside the file and is small, as the lump is a word or two.
std::optional<QByteArray> complvlLump(QByteArrayView wad, const std::vector<Lump>& lumps);

// The level vanilla maps play at with this data file: 3 for The Ultimate Doom (its fourth
// episode), 2 for Doom and Doom II, 4 for Final Doom (TNT: Evilution and The Plutonia
// Experiment, known by their files' names, as the engines know them); 0 for Heretic, Hexen and
// files that are no Doom data.
int dataFileLevel(GameData data, const std::vector<Lump>& lumps, const QString& fileName);

// What follows the engine's level switch for the level: the number for dsda-doom and
// prboom-plus ("9"), the name for woof and nugget-doom ("vanilla", "boom", "mbf", "mbf21");
// empty when the engine takes no level, or has no name for this one.
QString levelValue(const EngineKind* engine, int level);

// The switch and its value ({"-complevel", "boom"}), or nothing when levelValue is empty.
QStringList levelArguments(const EngineKind* engine, int level);
