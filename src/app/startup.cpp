#include "app/startup.h"

#include "app/frmd2fe.h"
#include "app/multiplayer_tab/player_startup.h"
#include "games/game_table.h"
#include "launch/pass_through.h"
#include "launch/set_saves.h"
#include "platform/host.h"

bool runStartup(frmd2fe& form) {
    LauncherState& s = form.state;
    const QString defaultGame = readDefaultGame(form.host, s);
    // A launcher killed while a play set's saves were moved in leaves the move for now.
    finishSetSaveMoves(s.inifile, form.host);
    const QString arguments = form.host.argumentText();
    if (!arguments.isEmpty()) {
        passThrough(form.host, s, defaultGame, arguments);
        return false;
    }
    if (isBuildEngineGame(defaultGame)) s.gametype = "duke";
    form.whenTabBuilt(frmd2fe::kMultiplayerTab, [&form, fill = loadPlayerNames(form.host, s)] {
        fill(form.multiplayerTab());
    });
    return true;
}
