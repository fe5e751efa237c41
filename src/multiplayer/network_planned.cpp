/*
 * Works out what the multiplayer button would start, without asking or changing anything. The
 * game's section is tested first and leads to a set-up tool or internet line; otherwise the game
 * type "duke" leads to COMMIT's line.
 */
#include <QDir>

#include "multiplayer/internet_launch.h"
#include "multiplayer/network_launch.h"
#include "multiplayer/network_lines.h"
#include "shared/launcher_state.h"

namespace {
QString plannedDoomNetworkLine(const NetworkRun& in, const LauncherState& s) {
    if (isInternetConnection(in.profile.connection)) return plannedInternetLine(in, s);
    // Kept in a local, whereas playDoomNetwork stores its list in s.wad; repeated previews
    // therefore never pile up entries.
    const QString wad = networkWadList(s.wad, in.selection.levels);
    return doomNetworkCommandLine(networkInputs(in, s, wad), QDir::separator()).value_or(QString());
}

QString plannedCommitLine(const NetworkRun& in, const LauncherState& s) {
    if (s.gameexe == "nogame" || s.gameexe.isEmpty()) return {};
    if (!isCommitConnection(in.profile.connection)) return {};
    QString maps = s.wad + levelEntries(in.selection.levels, "MAP", QDir::separator());
    // The switch is added only when there are maps, so it never stands without a file.
    if (!maps.isEmpty()) maps = " -map " + maps;
    return commitCommandLine({maps, s.demo, s.excon, s.exgrp});
}
}  // namespace

QString plannedNetworkStartLine(const NetworkRun& in, const LauncherState& s) {
    if (isDoomNetworkGame(s.nameofgame)) return plannedDoomNetworkLine(in, s);
    if (s.gametype == "duke") return plannedCommitLine(in, s);
    return {};
}
