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
// players to wait for and the play type; whoever joins gets them from the host. An IPv6
// address is joined in brackets ("[::1]:2342"), for the families that take one.
QString internetSwitches(NetFamily family, const InternetGame& game);

// Whether the family's engines join an IPv6 host (the ZDoom family); the Chocolate Doom family
// reaches IPv4 hosts only.
bool joinsIpv6(NetFamily family);

// The player count a host can wait for: a whole number from 2 to 8.
bool isPlayerCount(const QString& text);
