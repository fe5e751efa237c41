#include <QDir>

#include "app/frmd2fe.h"
#include "launch/level_browser.h"
#include "multiplayer/internet_launch.h"
#include "multiplayer/network_launch.h"
#include "multiplayer/network_lines.h"
#include "multiplayer/player_profile.h"

namespace {
QString plannedDoomNetworkLine(const frmd2fe& form) {
    if (isInternetConnection(profileFromForm(form).connection)) return plannedInternetLine(form);
    const QString wad = networkWadList(form.state.wad, levelChoice(form));
    return doomNetworkCommandLine(networkChoices(form, wad), QDir::separator()).value_or(QString());
}

QString plannedCommitLine(const frmd2fe& form) {
    const LauncherState& s = form.state;
    if (s.gameexe == "nogame" || s.gameexe.isEmpty()) return {};
    if (!isCommitConnection(profileFromForm(form).connection)) return {};
    QString maps = s.wad + levelEntries(levelChoice(form), "MAP", QDir::separator());
    if (!maps.isEmpty()) maps = " -map " + maps;
    return commitCommandLine({maps, s.demo, s.excon, s.exgrp});
}
}  // namespace

QString plannedNetworkStartLine(const frmd2fe& form) {
    const LauncherState& s = form.state;
    if (isDoomNetworkGame(s.nameofgame)) return plannedDoomNetworkLine(form);
    if (s.gametype == "duke") return plannedCommitLine(form);
    return {};
}
