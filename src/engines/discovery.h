#pragma once

#include <QString>
#include <vector>

#include "engines/engine_table.h"
#include "engines/game_data.h"
#include "engines/search_places.h"

// A program found: a native engine of the table, or a DOS game's own program.
struct FoundProgram {
    QString path;
    const EngineKind* engine = nullptr;  // null for a DOS game
    const DosGame* dosGame = nullptr;
    bool own = false;  // in the launcher's own folder or the folder it was started in
};

struct FoundData {
    QString path;
    GameData data = GameData::Unknown;
    bool own = false;
};

struct Findings {
    std::vector<FoundProgram> programs;
    std::vector<FoundData> data;
};

// The bounds of the walk below the DOS folders: how deep, and how many folders in all.
inline constexpr int kDosDepth = 3;
inline constexpr int kDosFolderBudget = 4000;

// Looks for the engines and data files at the places, the own folders first. Each file is
// found once, however many places lead to it; the game folders of DOS games found are searched
// for data files too.
Findings findEngines(const SearchPlaces& places);
