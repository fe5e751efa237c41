#include <QDir>

#include "dos/dos_network_start.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "launch/run_window.h"
#include "multiplayer/internet_launch.h"
#include "multiplayer/network_launch.h"
#include "multiplayer/network_lines.h"
#include "platform/host.h"
#include "platform/program_start.h"
#include "settings/profile_file.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {

// A game never chosen nor loaded at start-up leaves gameexe empty, and would send COMMIT off
// with no folder at all.
bool refuseGame(const LauncherState& s, Host& host) {
    const QString& exe = s.gameexe;
    if (exe != "nogame" && !exe.isEmpty()) return false;
    host.MessageBox(QStringLiteral("You have not chosen a game."), Buttons::Ok,
                    QStringLiteral("Tarvolin"));
    return true;
}

// COMMIT takes nothing but its four connections; any other text would leave it running on
// whatever an earlier launch wrote.
bool refuseConnection(const PlayerProfile& profile, Host& host) {
    if (isCommitConnection(profile.connection)) return false;
    host.MessageBox(
        isInternetConnection(profile.connection) ? kInternetBuildGames : kChooseConnection,
        Buttons::Ok, QStringLiteral("Tarvolin"));
    return true;
}

bool writeCommitSettings(const QString& gamedir, const PlayerProfile& profile, Host& host) {
    const QString file = commitFilePath(gamedir, QDir::separator());
    for (const CommitKey& k : commitKeys(profile)) {
        QString reason;
        if (WriteSetting(file, QStringLiteral("Commit"), k.key, k.value, &reason)) continue;
        host.MessageBox(QStringLiteral("The COMMIT settings file %1 can not be written: %2")
                            .arg(QDir::toNativeSeparators(file), reason),
                        Buttons::Ok, QStringLiteral("Tarvolin"));
        return false;
    }
    return true;
}

// COMMIT drives the COM port its settings file names (the launcher does not write it); the
// profile's port stands in when the file names none.
QString commitComPort(const QString& gamedir, const PlayerProfile& profile) {
    const QString file = commitFilePath(gamedir, QDir::separator());
    const QString port =
        readProfileString(file, QStringLiteral("Commit"), QStringLiteral("COMPORT"), QString())
            .trimmed();
    return port.isEmpty() ? profile.comport : port;
}

NetworkStartInput networkStartInput(const NetworkRun& in, const QString& gamedir,
                                    const QString& line) {
    return {.commandLine = line,
            .link = commitLink(in.profile.connection),
            .comport = commitComPort(gamedir, in.profile),
            .phone = in.profile.phonenumber,
            .address = in.endpoint.address,
            .port = in.endpoint.port};
}

}  // namespace

void playCommit(const NetworkRun& in, LauncherState& s, Host& host, RunWindow& window) {
    if (refuseGame(s, host)) return;
    if (refuseConnection(in.profile, host)) return;
    s.counter = in.selection.listed;
    if (!selectedLevelsPresent(in.selection.levels, "MAP", host)) return;
    s.wad += levelEntries(in.selection.levels, "MAP", QDir::separator());
    const QString folderError = enterGameFolder(host, s.gamedrive, s.gamedir);
    if (!s.wad.isEmpty()) s.wad = " -map " + s.wad;
    const QString line = commitCommandLine({s.wad, s.demo, s.excon, s.exgrp});
    const DosboxSettings dosbox = readDosboxSettings(s);
    // The link is checked (and a client waits for its server) before COMMIT's settings change.
    const std::optional<DosStartRequest> request =
        prepareNetworkStart(host, networkStartInput(in, s.gamedir, line), folderError, dosbox);
    if (!request) {
        s.wad.clear();
        return;
    }
    window.minimize();
    // Without its folder there is nowhere to put COMMIT's settings: the failed start below
    // names the command line and why.
    if (folderError.isEmpty() && !writeCommitSettings(s.gamedir, in.profile, host)) {
        // Nothing was started, so the options stay for the next try; the map list is built
        // afresh from the selection each time.
        s.wad.clear();
        return;
    }
    startGameProgram(host, *request, WindowStyle::MaximizedFocus, folderError, dosbox);
    switchOffOneShotOptions(s, Engine::Build, window);
}
