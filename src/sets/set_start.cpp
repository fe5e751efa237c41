#include "sets/set_start.h"

#include <QDir>

#include "launch/game_run.h"
#include "launch/set_saves.h"
#include "launch/windowless_run.h"
#include "platform/host.h"
#include "platform/process.h"
#include "sets/set_run.h"
#include "settings/settings_file.h"
#include "settings/settings_location.h"
#include "shared/launcher_state.h"

PlaySetStore playSetStoreOf(const QString& programFolder) {
    return PlaySetStore(settingsFolder(programFolder));
}

QString missingSetText(const QString& name) {
    return QStringLiteral(
               "tarvolin: there is no play set named \"%1\" (tarvolin --list-sets "
               "lists them)\n")
        .arg(name);
}

bool runPlaySet(Host& host, const PlaySet& set) {
    WindowlessRun window;
    if (const QString gone = goneSetMessage(set); !gone.isEmpty()) {
        host.MessageBox(gone, Buttons::Ok, QStringLiteral("Tarvolin"));
    } else {
        const QString folder = settingsFolder(host.programFolder());
        LauncherState base;
        base.inifile = settingsFilePath(folder, QDir::separator());
        SetRunInput in = setRunInput(set, base);
        RunChosenGame(in.selection, in.state, host, window);
        // Started from outside as from the menu: it comes first in the menu and the list.
        // A sets file that can not be written costs the run nothing.
        if (window.reachedStart()) PlaySetStore(folder).markUsed(set.name);
    }
    // The set's saves moved into the game's folder go back when the game ends: the launcher
    // stays until then, without a window, as the window would. Where a game's end is not
    // heard, the next start of the launcher puts them back.
    host.EndProgramWhen([] { return !kNativeGameEndsAreHeard || setSavesAway() == 0; });
    return window.reachedStart();
}
