#pragma once

#include <QString>

class Host;
class RunWindow;
struct LauncherState;
struct NetworkRun;

// "Internet" in the Connection box: a native engine hosts or joins by itself, without the DOS
// network tools. The Address box empty means this computer hosts.
bool isInternetConnection(const QString& connection);

inline const QString kInternetBuildGames = QStringLiteral(
    "Internet play is for Doom, Doom2, Heretic and Hexen with a native engine. Duke3D, Blood "
    "and Shadow Warrior play over the network through COMMIT: choose IPX, Already, Answer or "
    "Dial.");

// The Doom-engine game's engine hosts or joins an internet game with its family's switches,
// the player count, the play type and the level options. An engine of no known family, or a
// DOS program, is refused with a message that says what is supported.
void runInternetGame(const NetworkRun& in, LauncherState& state, Host& host, RunWindow& window);

// The line runInternetGame would start now, or the empty text where it would refuse.
QString plannedInternetLine(const NetworkRun& in, const LauncherState& state);
