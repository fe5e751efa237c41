#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

enum class Transport { Tcp, Udp };

// Whether a table in the kernel's /proc/net/{tcp,udp} form lists a socket of this machine
// bound to the port and ready for peers: for TCP in the listening state, for UDP unconnected.
bool tableListsServer(const QByteArray& table, int port, Transport transport);

// Whether this machine has a server on the port, read from the kernel's socket tables; no
// value where there are none to read. Nothing is sent: a trial connection would itself be
// taken as the peer (null-modem link) or a call (soft modem).
std::optional<bool> serverListening(int port, Transport transport);

// Whether the host is this machine, judged from its text alone (no name look-up, which
// could stall the window): "localhost", a loopback address, this machine's name or one of
// its own addresses.
bool isThisMachine(const QString& host);

enum class WaitOutcome { Ready, TimedOut, Cancelled, CanNotTell };

class Host;

// Waits until this machine's server listens on the port, checking ten times a second,
// for at most limitMs. The window stays responsive; the host shows what is awaited (what)
// with a way to cancel (Host::showWait).
WaitOutcome waitForServer(Host& host, int port, Transport transport, int limitMs,
                          const QString& what);
