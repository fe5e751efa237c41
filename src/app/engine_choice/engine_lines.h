#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "compat/level_suggestion.h"
#include "engines/discovery.h"

struct LauncherState;

// One line of the Engine drop-down: the program (empty for a line that can not be chosen) and
// the data file it is set up with, and what the line says.
struct EngineLine {
    QString program;
    QString dataFile;
    QString text;
};

// The lines for the chosen game: the program it is set up with first, then what the search
// found for it (as the Setup tab's found list offers it), the one set up not again. With the
// chosen files' needs known, the engines that load them are marked, and the most faithful of
// them is named as suggested. While the search runs, a line says so.
std::vector<EngineLine> engineLines(const LauncherState& state, const Findings* findings,
                                    std::optional<unsigned> needs);

// One line of the Compatibility drop-down: the level it puts on the line (empty: the engine's
// own, nothing on the line) and what the line says.
struct LevelLine {
    QString level;
    QString text;
};

// The levels the engine takes (by number or by name), the engine's own first; the suggestion
// marked on its level's line ("suggested: 9 — from the maps: Boom specials"), which is added
// when the list has no line of it. Empty for an engine that takes no level.
std::vector<LevelLine> levelLines(const EngineKind* engine, const LevelSuggestion& suggestion);
