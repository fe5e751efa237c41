/*
 * Hands the launcher's argument text to the default game and then ends the launcher. The settings
 * are read into a LauncherState first, because the start takes the program, its folder and the
 * DOSBox settings from that state. The section name returned by readDefaultGame decides between a
 * start and a message, with "nogame" standing for no default game.
 */
#include "launch/pass_through.h"

#include <QDir>

#include "dos/dos_start.h"
#include "games/game_table.h"
#include "launch/planned_start.h"
#include "platform/host.h"
#include "platform/program_start.h"
#include "settings/settings_file.h"
#include "settings/settings_location.h"
#include "shared/launcher_state.h"

namespace {
// Without a default game there is no program to hand the file to; the user is told how to
// name one rather than shown the failure of an empty command line.
QString noDefaultGameMessage(const QString& arguments, const QString& inifile) {
    // Both texts are filled in by one arg call, so a file name that happens to contain %2 is shown
    // as it is.
    return QStringLiteral(
               "No default game is set, so no game can open %1.\n\n"
               "Set the game up on the Setup tab (choose the game and its program, then press "
               "\"Save Current Game\"), then name it in the DefaultGame key of the [StartUp] "
               "section of %2, for example:\n\n[StartUp]\nDefaultGame=doom2")
        .arg(arguments, inifile);
}

}  // namespace

QString readDefaultGame(Host& host, LauncherState& s) {
    // Has to come first: the reads below use this path, and passThrough names it in its message
    // even when no game is set.
    s.inifile = settingsFilePath(settingsFolder(host.programFolder()), QDir::separator());
    const QString defaultGame =
        ReadSetting(s.inifile, s.inibuf, "StartUp", "DefaultGame", "nogame");
    // Without a default game the four profile fields keep what the state already held.
    if (defaultGame != "nogame") {
        s.gameexe = ReadSetting(s.inifile, s.inibuf, defaultGame, "nameofexe", "nogame");
        s.gamedir = ReadSetting(s.inifile, s.inibuf, defaultGame, "dirofexe", "");
        s.gamedrive = ReadSetting(s.inifile, s.inibuf, defaultGame, "driveofexe", "");
        s.iwad = ReadSetting(s.inifile, s.inibuf, defaultGame, "iwad", "");
    }
    return defaultGame;
}

bool passThrough(Host& host, LauncherState& s, const QString& defaultGame,
                 const QString& arguments) {
    bool started = false;
    if (defaultGame == "nogame") {
        host.MessageBox(noDefaultGameMessage(arguments, s.inifile), Buttons::Ok, "Tarvolin");
    } else {
        // A folder that can't be entered doesn't stop the code here; the error text travels on to
        // startGameProgram with the line.
        const QString folderError = enterGameFolder(host, s.gamedrive, s.gamedir);
        const LongTail longTail =
            isBuildEngineGame(defaultGame) ? LongTail::Refuse : LongTail::ResponseFile;
        started = startGameProgram(host,
                                   {.commandLine = passThroughLine(s.gameexe, s.gamedir, arguments),
                                    .longTail = longTail,
                                    .network = {}},
                                   WindowStyle::MaximizedFocus, folderError, readDosboxSettings(s),
                                   /*watchTheEnd=*/false);
    }
    // Both branches end the launcher here, and the result is returned only after this call.
    host.EndProgram();
    return started;
}

// The state lives for this one call, so nothing read here carries over to a main window.
bool runPassThrough(Host& host) {
    LauncherState s;
    const QString defaultGame = readDefaultGame(host, s);
    return passThrough(host, s, defaultGame, host.argumentText());
}
