#pragma once

#include <QString>

#include "engines/engine_table.h"

// What an internet game is started with besides the one-player options.
struct InternetGame {
    QString address;  // empty: this computer hosts
    int port = 0;
    QString players;   // the Nodes box, for the host
    QString playType;  // the Play box: "Deathmatch", "Altdeath" or "Co-Op"
};

// The family's host or join switches, each beginning with a blank. The host also says how many
// players to wait for and the play type; whoever joins gets them from the host.
QString internetSwitches(NetFamily family, const InternetGame& game);

// The player count a host can wait for: a whole number from 2 to 8.
bool isPlayerCount(const QString& text);
