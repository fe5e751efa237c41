/*
 * Answers the questions about this machine's name, addresses and ports through Winsock and the IP
 * helper library. An address text is parsed first, then compared with the loopback rule and each
 * unicast address of the adapters. The host name and the port search go through socketsReady
 * before their first socket call. The port search tries IPv6 and then IPv4, and closes its socket
 * before returning, so the port found is not held for the caller.
 */
#include <winsock2.h>
#include <ws2tcpip.h>
// After winsock2.h: the adapter list needs its types.
#include <iphlpapi.h>

#include <array>
#include <optional>
#include <vector>

#include "platform/ip_address.h"
#include "platform/local_host.h"

namespace {

std::optional<IpAddress> parse(const QString& text) {
    // A scope ("fe80::1%3") names the interface; the address itself is what counts.
    const std::wstring wide = text.section(u'%', 0, 0).toStdWString();
    in_addr v4{};
    if (InetPtonW(AF_INET, wide.c_str(), &v4) == 1) return fromIpv4Bytes(&v4);
    in6_addr v6{};
    if (InetPtonW(AF_INET6, wide.c_str(), &v6) == 1) return fromIpv6Bytes(&v6);
    return std::nullopt;
}

// An address of another family matches nothing.
bool sameAddress(const SOCKADDR* s, const IpAddress& wanted) {
    if (s->sa_family == AF_INET)
        return fromIpv4Bytes(&reinterpret_cast<const sockaddr_in*>(s)->sin_addr) == wanted;
    if (s->sa_family == AF_INET6)
        return fromIpv6Bytes(&reinterpret_cast<const sockaddr_in6*>(s)->sin6_addr) == wanted;
    return false;
}

bool interfaceHas(const IpAddress& wanted) {
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    // Starting from the overflow result makes the loop run at least once.
    ULONG result = ERROR_BUFFER_OVERFLOW;
    // On overflow the call stores the size it needs in size, and the next round grows the buffer
    // to that. The list can grow between two calls, so up to three are made; a third overflow
    // counts as not found.
    for (int attempt = 0; attempt < 3 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(size);
        result = GetAdaptersAddresses(
            AF_UNSPEC, GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER,
            nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result != NO_ERROR) return false;
    // The entries and their addresses are linked by pointers into buffer, which has to stay alive
    // and unresized during the walk.
    for (auto* a = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data()); a; a = a->Next)
        for (auto* u = a->FirstUnicastAddress; u; u = u->Next)
            if (sameAddress(u->Address.lpSockaddr, wanted)) return true;
    return false;
}

// Windows sockets work only once the program has asked for them.
bool socketsReady() {
    // The static is initialised once, even with several threads calling, and a failure is
    // remembered as well: later calls do not try again.
    static const bool ready = [] {
        WSADATA data{};
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return ready;
}

int boundPort(int family) {
    const SOCKET s = socket(family, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return 0;
    int port = 0;
    // Large enough for either family, and zeroed, so the port is 0 and the system picks a free
    // one.
    sockaddr_storage any{};
    int size = 0;
    if (family == AF_INET6) {
        // An IPv6 socket that takes IPv4 too binds the port on every address of both kinds.
        DWORD no = 0;
        // Windows makes IPv6 sockets IPv6-only by default, so without this the port would be
        // tested on the IPv6 addresses alone.
        setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char*>(&no), sizeof no);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&any);
        v6->sin6_family = AF_INET6;
        v6->sin6_addr = in6addr_any;
        size = sizeof(sockaddr_in6);
    } else {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&any);
        v4->sin_family = AF_INET;
        v4->sin_addr.s_addr = htonl(INADDR_ANY);
        size = sizeof(sockaddr_in);
    }
    auto* address = reinterpret_cast<sockaddr*>(&any);
    if (bind(s, address, size) == 0 && listen(s, 1) == 0 && getsockname(s, address, &size) == 0)
        port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&any)->sin6_port
                                        : reinterpret_cast<sockaddr_in*>(&any)->sin_port);
    closesocket(s);
    return port;
}

}  // namespace

QString localHostName() {
    if (!socketsReady()) return {};
    std::array<wchar_t, 256> name{};
    if (GetHostNameW(name.data(), static_cast<int>(name.size())) != 0) return {};
    return QString::fromWCharArray(name.data());
}

bool isOwnAddress(const QString& text) {
    const std::optional<IpAddress> address = parse(text);
    if (!address) return false;
    return isLoopback(*address) || interfaceHas(*address);
}

int freeTcpPort() {
    if (!socketsReady()) return 0;
    const int port = boundPort(AF_INET6);
    // A machine without IPv6 fails the first try with 0 and gets an IPv4 port.
    return port != 0 ? port : boundPort(AF_INET);
}
