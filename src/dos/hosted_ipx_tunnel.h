#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <memory>

// The IPX tunnel (ipx_tunnel.h) the launcher serves for a game it hosts, on a UDP port of all
// of this machine's addresses. Both DOSBoxes connect to it, the host's own too, so it does not
// end with the host's DOSBox as DOSBox's built-in server would when the game is restarted, and
// it has room for every node. It runs in a thread of the launcher for as long as the hosted
// game runs: its DOSBox shares gameHandle (see InheritedHandles), and the tunnel ends once no
// process holds that any more. A launcher whose window is closed before then stays until then.
class HostedIpxTunnel {
  public:
    // The tunnel, serving; none, with the reason, when the port can not be had.
    static std::unique_ptr<HostedIpxTunnel> start(int port, QString* reason);
    // Lets go of the launcher's hold on the game: from then on only DOSBox keeps it running.
    ~HostedIpxTunnel();
    HostedIpxTunnel(const HostedIpxTunnel&) = delete;
    HostedIpxTunnel& operator=(const HostedIpxTunnel&) = delete;

    std::intptr_t gameHandle() const { return gameHandle_; }

  private:
    explicit HostedIpxTunnel(std::intptr_t gameHandle) : gameHandle_(gameHandle) {}
    std::intptr_t gameHandle_;
};

// Nodes that have sent nothing for this long are forgotten (a game sends many times a second).
inline constexpr qint64 kIpxIdleMs = 5 * 60 * 1000;

// Whether the launcher serves the tunnel here; where it does not, the host's DOSBox serves it
// ("ipxnet startserver").
#ifdef Q_OS_WIN
inline constexpr bool kLauncherServesIpx = false;
#else
inline constexpr bool kLauncherServesIpx = true;
#endif
