#pragma once

#include <QString>
#include <optional>

#include "dos/dos_start.h"
#include "dos/port_wait.h"
#include "platform/network_endpoint.h"

// How the two DOSBox instances of a network game reach each other.
enum class DosLink {
    Ipx,          // DOSBox's IPX tunnel over UDP
    NullModem,    // a serial cable: a TCP link between the two COM ports
    ModemAnswer,  // the soft modem waits for the call
    ModemDial,    // the soft modem calls the number
};

// The link a Doom-engine network tool uses, from the connection's leading letters (as the
// tool is chosen); none when the text begins with none of the four names.
std::optional<DosLink> doomToolLink(const QString& connection);
// The link COMMIT uses, from the whole connection text, as its settings are written.
std::optional<DosLink> commitLink(const QString& connection);

// Where the soft modem calls: what the dial number names.
struct DialTarget {
    QString host;
    int port = 0;
};

// The dial number as the modem reads it: "host:port", or the digits-only form (each IPv4
// octet as three digits, then the port's digits). A plain phone number would make the modem
// call a host of that name on port 23, so it is refused with what to type instead.
std::optional<DialTarget> parseDialNumber(const QString& phone, QString* error);

// Everything a network start through DOSBox is made from.
struct DosNetworkInput {
    DosLink link = DosLink::Ipx;
    QString comport;  // the COM port's text, "1" to "4", for the serial links
    QString phone;    // the dial number, for ModemDial
    QString address;  // the Address and Port boxes' texts
    QString port;
    int dialListenPort = 0;  // a free port for the calling modem's own listening
};

// The server this instance must see listening before its DOSBox starts, because DOSBox's
// IPX and null-modem clients try once and never again.
struct ServerWait {
    QString host;
    int port = 0;
    Transport transport = Transport::Tcp;
};

// A port this instance's DOSBox serves on, which no other program may hold.
struct ServedPort {
    int port = 0;
    Transport transport = Transport::Tcp;
};

struct DosNetworkPlan {
    DosNetworkSetup setup;
    std::optional<ServerWait> wait;
    std::optional<ServedPort> serves;
    QString error;  // non-empty: nothing may start, and this says why
};

// The configuration lines, the DOS lines before the program and the wait for one start.
DosNetworkPlan dosNetworkPlan(const DosNetworkInput& in);
