#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "dos/dos_network_start.h"
#include "launch/level_browser.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "multiplayer/internet_launch.h"
#include "multiplayer/network_launch.h"
#include "multiplayer/network_lines.h"
#include "multiplayer/player_profile.h"
#include "platform/host.h"
#include "platform/program_start.h"
#include "settings/profile_file.h"
#include "settings/settings_file.h"

namespace {

// A game never chosen nor loaded at start-up leaves gameexe empty, and would send COMMIT off
// with no folder at all.
bool refuseGame(frmd2fe& form) {
    const QString& exe = form.state.gameexe;
    if (exe != "nogame" && !exe.isEmpty()) return false;
    form.host.MessageBox(QStringLiteral("You have not chosen a game."), Buttons::Ok,
                         QStringLiteral("Tarvolin"));
    return true;
}

// COMMIT takes nothing but its four connections; any other text would leave it running on
// whatever an earlier launch wrote.
bool refuseConnection(frmd2fe& form, const PlayerProfile& profile) {
    if (isCommitConnection(profile.connection)) return false;
    form.host.MessageBox(
        isInternetConnection(profile.connection) ? kInternetBuildGames : kChooseConnection,
        Buttons::Ok, QStringLiteral("Tarvolin"));
    return true;
}

bool writeCommitSettings(frmd2fe& form, const PlayerProfile& profile) {
    const QString file = commitFilePath(form.state.gamedir, QDir::separator());
    for (const CommitKey& k : commitKeys(profile)) {
        QString reason;
        if (WriteSetting(file, QStringLiteral("Commit"), k.key, k.value, &reason)) continue;
        form.host.MessageBox(QStringLiteral("The COMMIT settings file %1 can not be written: %2")
                                 .arg(QDir::toNativeSeparators(file), reason),
                             Buttons::Ok, QStringLiteral("Tarvolin"));
        return false;
    }
    return true;
}

// COMMIT drives the COM port its settings file names (the launcher does not write it); the
// profile's port stands in when the file names none.
QString commitComPort(const frmd2fe& form, const PlayerProfile& profile) {
    const QString file = commitFilePath(form.state.gamedir, QDir::separator());
    const QString port =
        readProfileString(file, QStringLiteral("Commit"), QStringLiteral("COMPORT"), QString())
            .trimmed();
    return port.isEmpty() ? profile.comport : port;
}

NetworkStartInput networkStartInput(const frmd2fe& form, const PlayerProfile& profile,
                                    const QString& line) {
    return {.commandLine = line,
            .link = commitLink(profile.connection),
            .comport = commitComPort(form, profile),
            .phone = profile.phonenumber,
            .address = form.txtaddress->text(),
            .port = form.txtport->text()};
}

}  // namespace

void btnbuildmulti_Click(frmd2fe& form) {
    if (refuseGame(form)) return;
    const PlayerProfile profile = profileFromForm(form);
    if (refuseConnection(form, profile)) return;
    if (!selectedLevelsPresent(form, "MAP")) return;
    LauncherState& s = form.state;
    s.wad += levelEntries(selectedLevels(form), "MAP", QDir::separator());
    const QString folderError = enterGameFolder(form.host, s.gamedrive, s.gamedir);
    if (!s.wad.isEmpty()) s.wad = " -map " + s.wad;
    const QString line = commitCommandLine({s.wad, s.demo, s.excon, s.exgrp});
    const DosboxSettings dosbox = readDosboxSettings(s);
    // The link is checked (and a client waits for its server) before COMMIT's settings change.
    const std::optional<DosStartRequest> request =
        prepareNetworkStart(form.host, networkStartInput(form, profile, line), folderError, dosbox);
    if (!request) {
        s.wad.clear();
        return;
    }
    form.minimize();
    // Without its folder there is nowhere to put COMMIT's settings: the failed start below
    // names the command line and why.
    if (folderError.isEmpty() && !writeCommitSettings(form, profile)) {
        // Nothing was started, so the options stay for the next try; the map list is built
        // afresh from the selection each time.
        s.wad.clear();
        return;
    }
    startGameProgram(form.host, *request, WindowStyle::MaximizedFocus, folderError, dosbox);
    switchOffOneShotOptions(form, Engine::Build);
}
