#include "games/game_table.h"

#include "app/frmd2fe.h"

const std::array<GameProfile, 7> kGames = {{
    {&frmd2fe::optdoom, "doom", "", &frmd2fe::btnrun, "Run Doom", false},
    {&frmd2fe::optdoom2, "doom2", "", &frmd2fe::btnrun, "Run Doom2", true},
    {&frmd2fe::optheretic, "heretic", "", &frmd2fe::btnrun, "Run Heretic", false},
    {&frmd2fe::opthexen, "hexen", "", &frmd2fe::btnrun, "Run Hexen", true},
    {&frmd2fe::optduke, "duke3d", "duke", &frmd2fe::btnrunbuild, "Run Duke3d", false},
    {&frmd2fe::optblood, "blood", "duke", &frmd2fe::btnrunbuild, "Run Blood", false},
    {&frmd2fe::optsw, "sw", "duke", &frmd2fe::btnrunbuild, "Run Shadow Warrior", false},
}};

const GameProfile* gameBySection(const QString& section) {
    for (const GameProfile& g : kGames)
        if (section == QLatin1String(g.section)) return &g;
    return nullptr;
}
