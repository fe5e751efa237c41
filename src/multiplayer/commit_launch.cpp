#include <QCheckBox>
#include <QComboBox>
#include <QDir>

#include "app/frmd2fe.h"
#include "launch/level_browser.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "multiplayer/internet_launch.h"
#include "multiplayer/network_launch.h"
#include "multiplayer/network_lines.h"
#include "multiplayer/player_profile.h"
#include "platform/host.h"
#include "platform/program_start.h"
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

}  // namespace

void btnbuildmulti_Click(frmd2fe& form) {
    if (refuseGame(form)) return;
    const PlayerProfile profile = profileFromForm(form);
    if (refuseConnection(form, profile)) return;
    if (!selectedLevelsPresent(form, "MAP")) return;
    LauncherState& s = form.state;
    s.wad += levelEntries(selectedLevels(form), "MAP", QDir::separator());
    const QString folderError = enterGameFolder(form.host, s.gamedrive, s.gamedir);
    form.minimize();
    if (!s.wad.isEmpty()) s.wad = " -map " + s.wad;
    // Without its folder there is nowhere to put COMMIT's settings: the failed start below
    // names the command line and why.
    if (folderError.isEmpty() && !writeCommitSettings(form, profile)) {
        // Nothing was started, so the options stay for the next try; the map list is built
        // afresh from the selection each time.
        s.wad.clear();
        return;
    }
    startGame(form.host, commitCommandLine({s.wad, s.demo, s.excon, s.exgrp}),
              WindowStyle::MaximizedFocus, folderError);
    switchOffOneShotOptions(form, Engine::Build);
}
