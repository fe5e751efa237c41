#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>

#include "platform/local_host.h"

namespace {

// An address as the bytes of an IPv6 one; IPv4 addresses in their mapped form
// (::ffff:a.b.c.d), so that both spellings of one address compare equal.
using Address = std::array<unsigned char, 16>;

Address mapped(const in_addr& v4) {
    Address a{};
    a[10] = 0xff;
    a[11] = 0xff;
    std::memcpy(a.data() + 12, &v4, 4);
    return a;
}

Address fromV6(const in6_addr& v6) {
    Address a{};
    std::memcpy(a.data(), &v6, 16);
    return a;
}

std::optional<Address> parse(const QString& text) {
    // A scope ("fe80::1%eth0") names the interface; the address itself is what counts.
    const QByteArray bytes = text.section(u'%', 0, 0).toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, bytes.constData(), &v4) == 1) return mapped(v4);
    in6_addr v6{};
    if (inet_pton(AF_INET6, bytes.constData(), &v6) == 1) return fromV6(v6);
    return std::nullopt;
}

bool isMappedV4(const Address& a) {
    static constexpr Address prefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(a.data(), prefix.data(), 12) == 0;
}

bool isLoopback(const Address& a) {
    if (isMappedV4(a)) return a[12] == 127;  // 127.0.0.0/8
    static constexpr Address v6Loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return a == v6Loopback;
}

bool interfaceHas(const Address& wanted) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* i = list; i && !found; i = i->ifa_next) {
        if (!i->ifa_addr) continue;
        if (i->ifa_addr->sa_family == AF_INET)
            found = mapped(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr) == wanted;
        else if (i->ifa_addr->sa_family == AF_INET6)
            found = fromV6(reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr) == wanted;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

QString localHostName() {
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0) return {};
    return QString::fromLocal8Bit(name.data());
}

bool isOwnAddress(const QString& text) {
    const std::optional<Address> address = parse(text);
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
