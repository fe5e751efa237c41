#include "app/startup.h"

#include <QDir>

#include "app/frmd2fe.h"
#include "app/player_startup.h"
#include "dos/dos_start.h"
#include "launch/planned_start.h"
#include "platform/host.h"
#include "platform/program_start.h"
#include "settings/settings_file.h"
#include "settings/settings_location.h"

namespace {
bool isBuildEngineSection(const QString& section) {
    return section == "sw" || section == "blood" || section == "duke3d";
}

// Finds the settings file and reads the default game's profile into the state. Returns the
// default game's section, "nogame" when none is named.
QString readDefaultGame(Host& host, LauncherState& s) {
    s.inifile = settingsFilePath(settingsFolder(host.programFolder()), QDir::separator());
    const QString defaultGame = ReadSetting(s, "StartUp", "DefaultGame", "nogame");
    if (defaultGame != "nogame") {
        s.gameexe = ReadSetting(s, defaultGame, "nameofexe", "nogame");
        s.gamedir = ReadSetting(s, defaultGame, "dirofexe", "");
        s.gamedrive = ReadSetting(s, defaultGame, "driveofexe", "");
        s.iwad = ReadSetting(s, defaultGame, "iwad", "");
    }
    return defaultGame;
}

// Without a default game there is no program to hand the file to; the user is told how to
// name one rather than shown the failure of an empty command line.
QString noDefaultGameMessage(const QString& arguments, const QString& inifile) {
    return QStringLiteral(
               "No default game is set, so no game can open %1.\n\n"
               "Set the game up on the Setup tab (choose the game and its program, then press "
               "\"Save Current Game\"), then name it in the DefaultGame key of the [StartUp] "
               "section of %2, for example:\n\n[StartUp]\nDefaultGame=doom2")
        .arg(arguments, inifile);
}

// Started with a level file: the default game gets it behind -file (a Build port a map behind
// its own map switch), and the launcher ends
// whether or not the game could be started. A line too long for a DOS game goes into a
// response file, which only the Doom-engine games read; DOSBox is left to itself, as the
// launcher ends at once. Returns whether a game was started.
bool passThrough(Host& host, LauncherState& s, const QString& defaultGame,
                 const QString& arguments) {
    bool started = false;
    if (defaultGame == "nogame") {
        host.MessageBox(noDefaultGameMessage(arguments, s.inifile), Buttons::Ok, "Tarvolin");
    } else {
        const QString folderError = enterGameFolder(host, s.gamedrive, s.gamedir);
        const LongTail longTail =
            isBuildEngineSection(defaultGame) ? LongTail::Refuse : LongTail::ResponseFile;
        started = startGameProgram(host,
                                   {.commandLine = passThroughLine(s.gameexe, s.gamedir, arguments),
                                    .longTail = longTail,
                                    .network = {}},
                                   WindowStyle::MaximizedFocus, folderError, readDosboxSettings(s),
                                   /*watchTheEnd=*/false);
    }
    host.EndProgram();
    return started;
}
}  // namespace

bool runStartup(frmd2fe& form) {
    LauncherState& s = form.state;
    const QString defaultGame = readDefaultGame(form.host, s);
    const QString arguments = form.host.argumentText();
    if (!arguments.isEmpty()) {
        passThrough(form.host, s, defaultGame, arguments);
        return false;
    }
    if (isBuildEngineSection(defaultGame)) s.gametype = "duke";
    loadPlayerNames(form);
    return true;
}

bool runPassThrough(Host& host) {
    LauncherState s;
    const QString defaultGame = readDefaultGame(host, s);
    return passThrough(host, s, defaultGame, host.argumentText());
}
