#pragma once

#include <QString>
#include <optional>

// Where a network game meets: the "Address:" box (empty when this computer hosts, otherwise the
// host to join) and the "Port:" box. Only the games started through DOSBox and the native
// engines' internet play use them; the classic network tools never see them.
struct NetworkEndpoint {
    QString host;
    int port = 0;
    bool hosting() const { return host.isEmpty(); }
};

// The "Address:" and "Port:" boxes as the user typed them.
struct EndpointTexts {
    QString address;
    QString port;
};

// A port no player needs the administrator's rights for.
inline constexpr int kDefaultNetworkPort = 2342;

// The boxes' texts checked: a host name or an IP address (or nothing), and a port from 1024 to
// 65535. Anything else gives no endpoint and a message for the user in *error.
std::optional<NetworkEndpoint> parseNetworkEndpoint(const QString& address, const QString& port,
                                                    QString* error);
