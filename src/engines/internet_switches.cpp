#include "engines/internet_switches.h"

#include <array>

namespace {
// {players}, {address} and {port} stand for the game's values. The Chocolate Doom host does
// not announce itself to the engine's public server list: the players give its address.
struct FamilySwitches {
    NetFamily family;
    const char* host;
    const char* join;
    // Whether the engine reaches an IPv6 host, written in brackets before the port.
    bool joinsIpv6;
};

constexpr std::array<FamilySwitches, 2> kFamilies = {{
    {.family = NetFamily::Chocolate,
     .host = " -server -privateserver -nodes {players} -port {port}",
     .join = " -connect {address} -port {port}",
     .joinsIpv6 = false},
    {.family = NetFamily::ZDoom,
     .host = " -host {players} -port {port}",
     .join = " -join {address}:{port}",
     .joinsIpv6 = true},
}};

QString playTypeSwitch(const QString& playType) {
    if (playType.startsWith(QLatin1String("Deathmatch"))) return QStringLiteral(" -deathmatch");
    if (playType.startsWith(QLatin1String("Altdeath"))) return QStringLiteral(" -altdeath");
    return QString();
}
}  // namespace

QString internetSwitches(NetFamily family, const InternetGame& game) {
    for (const FamilySwitches& f : kFamilies) {
        if (f.family != family) continue;
        const bool hosting = game.address.isEmpty();
        QString switches = QString::fromLatin1(hosting ? f.host : f.join);
        // "::1:2342" would read as one IPv6 address; "[::1]:2342" is the host and its port.
        const QString address =
            game.address.contains(u':') ? u'[' + game.address + u']' : game.address;
        switches.replace(QLatin1String("{players}"), game.players.trimmed())
            .replace(QLatin1String("{address}"), address)
            .replace(QLatin1String("{port}"), QString::number(game.port));
        return hosting ? switches + playTypeSwitch(game.playType) : switches;
    }
    return QString();
}

bool joinsIpv6(NetFamily family) {
    for (const FamilySwitches& f : kFamilies)
        if (f.family == family) return f.joinsIpv6;
    return false;
}

bool isPlayerCount(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 2 && n <= 8;
}
