#pragma once

#include <array>

// An address as the bytes of an IPv6 one; IPv4 addresses in their mapped form
// (::ffff:a.b.c.d), so that both spellings of one address compare equal. Made from the
// system's own address structures, whose bytes are in network order on every platform.
using IpAddress = std::array<unsigned char, 16>;

IpAddress fromIpv4Bytes(const void* fourBytes);
IpAddress fromIpv6Bytes(const void* sixteenBytes);

// 127.0.0.0/8 and ::1.
bool isLoopback(const IpAddress& address);
