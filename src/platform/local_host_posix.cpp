/*
 * Answers questions about this machine's name, addresses and ports with POSIX calls, keeping no
 * state between them. A text address is parsed into an IpAddress, then held against the loopback
 * rule and the addresses of the interfaces. A free port is found by letting the kernel choose one
 * for a listening socket, which is closed again before the number is returned. The number is
 * therefore not reserved: another program can take it before the caller does.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>

#include "platform/ip_address.h"
#include "platform/local_host.h"

namespace {

// inet_pton returns 1 only for a well-formed numeric address, so a host name or an empty text
// fails both tries and gives nullopt.
std::optional<IpAddress> parse(const QString& text) {
    // A scope ("fe80::1%eth0") names the interface; the address itself is what counts.
    const QByteArray bytes = text.section(u'%', 0, 0).toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, bytes.constData(), &v4) == 1) return fromIpv4Bytes(&v4);
    in6_addr v6{};
    if (inet_pton(AF_INET6, bytes.constData(), &v6) == 1) return fromIpv6Bytes(&v6);
    return std::nullopt;
}

bool interfaceHas(const IpAddress& wanted) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    // A match ends the loop through its condition instead of a return, so the list is freed on the
    // way out.
    for (const ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // An interface without an address is listed with a null ifa_addr.
        if (!i->ifa_addr) continue;
        if (i->ifa_addr->sa_family == AF_INET)
            found = fromIpv4Bytes(&reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr) ==
                    wanted;
        else if (i->ifa_addr->sa_family == AF_INET6)
            found = fromIpv6Bytes(&reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr) ==
                    wanted;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

QString localHostName() {
    std::array<char, 256> name{};
    // One byte less than the array is offered, so the zeroed last byte ends the text even if a
    // long name is cut without a terminator.
    if (gethostname(name.data(), name.size() - 1) != 0) return {};
    return QString::fromLocal8Bit(name.data());
}

bool isOwnAddress(const QString& text) {
    const std::optional<IpAddress> address = parse(text);
    if (!address) return false;
    return isLoopback(*address) || interfaceHas(*address);
}

int freeTcpPort() {
    // An IPv6 socket that takes IPv4 too binds the port on every address of both kinds;
    // a machine without IPv6 gets an IPv4 one.
    int fd = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
    if (fd >= 0) {
        const int no = 0;
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
        // The port stays 0, which asks the kernel to pick a free one; getsockname then reads it
        // back in network byte order.
        sockaddr_in6 any{};
        any.sin6_family = AF_INET6;
        any.sin6_addr = in6addr_any;
        socklen_t size = sizeof any;
        if (bind(fd, reinterpret_cast<sockaddr*>(&any), size) == 0 && listen(fd, 1) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&any), &size) == 0)
            port = ntohs(any.sin6_port);
        close(fd);
        if (port != 0) return port;
    }
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t size = sizeof any;
    if (bind(fd, reinterpret_cast<sockaddr*>(&any), size) == 0 && listen(fd, 1) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&any), &size) == 0)
        port = ntohs(any.sin_port);
    close(fd);
    return port;
}
