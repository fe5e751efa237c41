/*
 * Builds 16-byte addresses from raw network-order bytes and tests them for loopback.
 */
#include "platform/ip_address.h"

#include <cstring>

IpAddress fromIpv4Bytes(const void* fourBytes) {
    IpAddress a{};
    a[10] = 0xff;
    a[11] = 0xff;
    std::memcpy(a.data() + 12, fourBytes, 4);
    return a;
}

IpAddress fromIpv6Bytes(const void* sixteenBytes) {
    IpAddress a{};
    std::memcpy(a.data(), sixteenBytes, 16);
    return a;
}

bool isLoopback(const IpAddress& a) {
    static constexpr IpAddress v4Prefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::memcmp(a.data(), v4Prefix.data(), 12) == 0) return a[12] == 127;
    static constexpr IpAddress v6Loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return a == v6Loopback;
}
