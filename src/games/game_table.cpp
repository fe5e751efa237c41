/*
 * Holds the fixed table of games and looks rows up by settings section. The Build test goes
 * through the same lookup, so a section that is not in the table gives false.
 */
#include "games/game_table.h"

const std::array<GameProfile, 7> kGames = {{
    {"optdoom", "doom", "", "btnrun", "Run Doom", false},
    {"optdoom2", "doom2", "", "btnrun", "Run Doom2", true},
    {"optheretic", "heretic", "", "btnrun", "Run Heretic", false},
    {"opthexen", "hexen", "", "btnrun", "Run Hexen", true},
    {"optduke", "duke3d", "duke", "btnrunbuild", "Run Duke3d", false},
    {"optblood", "blood", "duke", "btnrunbuild", "Run Blood", false},
    {"optsw", "sw", "duke", "btnrunbuild", "Run Shadow Warrior", false},
}};

const GameProfile* gameBySection(const QString& section) {
    // The match is case-sensitive; the pointer leads into the static table, so callers never free
    // it.
    for (const GameProfile& g : kGames)
        if (section == QLatin1String(g.section)) return &g;
    return nullptr;
}

bool isBuildEngineGame(const QString& section) {
    const GameProfile* game = gameBySection(section);
    return game && QLatin1String(game->kind) == QLatin1String("duke");
}
