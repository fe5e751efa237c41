#include "dos/hosted_ipx_tunnel.h"

// Here the host's DOSBox serves the tunnel itself (kLauncherServesIpx).
std::unique_ptr<HostedIpxTunnel> HostedIpxTunnel::start(int, QString* reason) {
    *reason = QStringLiteral("the launcher does not serve the IPX tunnel on this system");
    return nullptr;
}

HostedIpxTunnel::~HostedIpxTunnel() = default;
