#include "app/startup.h"

#include <QDir>

#include "app/frmd2fe.h"
#include "dos/dos_start.h"
#include "dos/dosbox_setup.h"
#include "multiplayer/network_endpoint.h"
#include "multiplayer/player_startup.h"
#include "platform/host.h"
#include "platform/program_start.h"
#include "settings/settings_file.h"
#include "settings/settings_location.h"

namespace {
bool isBuildEngineSection(const QString& section) {
    return section == "sw" || section == "blood" || section == "duke3d";
}

// Started with a level file: the default game gets it behind -file, and the launcher ends
// whether or not the game could be started. A line too long for a DOS game goes into a
// response file, which only the Doom-engine games read.
void passThrough(frmd2fe& form, const QString& section, const QString& arguments) {
    LauncherState& s = form.state;
    const QString folderError = enterGameFolder(form.host, s.gamedrive, s.gamedir);
    const QString line = s.gameexe + " -file " + arguments;
    const LongTail longTail =
        isBuildEngineSection(section) ? LongTail::Refuse : LongTail::ResponseFile;
    startGameProgram(form.host, {.commandLine = line, .longTail = longTail, .network = {}},
                     WindowStyle::MaximizedFocus, folderError, readDosboxSettings(s),
                     /*watchTheEnd=*/false);
    form.host.EndProgram();
}
}  // namespace

bool runStartup(frmd2fe& form) {
    LauncherState& s = form.state;
    s.inifile = settingsFilePath(settingsFolder(form.host.programFolder()), QDir::separator());
    const QString defaultGame = ReadSetting(s, "StartUp", "DefaultGame", "nogame");
    if (defaultGame != "nogame") {
        s.gameexe = ReadSetting(s, defaultGame, "nameofexe", "nogame");
        s.gamedir = ReadSetting(s, defaultGame, "dirofexe", "");
        s.gamedrive = ReadSetting(s, defaultGame, "driveofexe", "");
    }
    const QString arguments = form.host.argumentText();
    if (!arguments.isEmpty()) {
        passThrough(form, defaultGame, arguments);
        return false;
    }
    if (isBuildEngineSection(defaultGame)) s.gametype = "duke";
    loadPlayerNames(form);
    loadNetworkEndpoint(form);
    loadDosboxSetup(form);
    return true;
}
