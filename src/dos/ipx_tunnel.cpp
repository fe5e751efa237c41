/*
 * Passes IPX packets between DOSBoxes without touching a socket or a clock: the caller hands
 * receive a datagram, its sender and the time, and sends what comes back. A node's address is its
 * UDP endpoint packed into six bytes, so a packet's destination says where to send it. Senders are
 * noted first, then a packet is answered as a registration, copied to the other nodes or passed to
 * one. There is no lock, so calls must not overlap.
 */
#include "dos/ipx_tunnel.h"

#include <algorithm>

namespace {

// Offsets in the IPX header.
constexpr qsizetype kDestinationNode = 10;
constexpr qsizetype kDestinationSocket = 16;
constexpr qsizetype kSourceNode = 22;
constexpr quint16 kRegistrationSocket = 2;

// The casts keep a byte above 0x7F from being sign-extended: 0x13 0x88 gives 5000. The position is
// not checked; receive turns away datagrams shorter than a header first.
quint16 bigEndian16(const QByteArray& bytes, qsizetype at) {
    return quint16((quint8(bytes[at]) << 8) | quint8(bytes[at + 1]));
}

// Highest byte first: 30 in two bytes is shifted by 8, then by 0, and gives 00 1E.
void appendBigEndian(QByteArray* bytes, quint32 value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        *bytes += char((value >> shift) & 0xFF);
}

bool isRegistration(const QByteArray& packet) {
    return bigEndian16(packet, kDestinationSocket) == kRegistrationSocket &&
           packet.mid(kDestinationNode, 4) == QByteArray(4, '\0');
}

// The four address bytes decide; the two port bytes after them are not looked at.
bool isBroadcast(const QByteArray& packet) {
    return packet.mid(kDestinationNode, 4) == QByteArray(4, '\xFF');
}

}  // namespace

// Address 0x01020304 with port 5000 becomes 01 02 03 04 13 88; ipxNodeEndpoint turns it back.
QByteArray ipxNode(UdpEndpoint at) {
    QByteArray node;
    appendBigEndian(&node, at.address, 4);
    appendBigEndian(&node, at.port, 2);
    return node;
}

UdpEndpoint ipxNodeEndpoint(const QByteArray& header, qsizetype at) {
    quint32 address = 0;
    for (int i = 0; i < 4; ++i) address = (address << 8) | quint8(header[at + i]);
    return {address, bigEndian16(header, at + 4)};
}

IpxTunnel::IpxTunnel(quint16 serverPort, qint64 idleMs, qsizetype largestTable)
    : serverPort_(serverPort), idleMs_(idleMs), largestTable_(largestTable) {}

QList<UdpEndpoint> IpxTunnel::nodes() const {
    QList<UdpEndpoint> all;
    for (const Node& n : nodes_) all << n.at;
    return all;
}

// A node heard from is kept, the earliest first. A table grown to its bound (a flood of made-up
// senders) lets go of the node heard from longest ago, never of one that is playing.
void IpxTunnel::heard(UdpEndpoint from, qint64 nowMs) {
    for (Node& n : nodes_)
        if (n.at == from) {
            n.lastHeard = nowMs;
            return;
        }
    // The list is in order of first hearing, not of last, so the node silent longest has to be
    // searched for.
    if (nodes_.size() >= largestTable_) {
        const auto oldest = std::min_element(
            nodes_.begin(), nodes_.end(),
            [](const Node& a, const Node& b) { return a.lastHeard < b.lastHeard; });
        nodes_.erase(oldest);
    }
    nodes_.append({from, nowMs});
}

// The answer DOSBox's client waits for: its own node as the destination, from network 1 and
// the tunnel's socket 2.
QByteArray IpxTunnel::registrationAnswer(UdpEndpoint to) const {
    QByteArray packet;
    appendBigEndian(&packet, 0xFFFF, 2);  // no checksum
    // The answer is a bare header: 6 bytes here, then two addresses of 4 + 6 + 2, 30 in all.
    appendBigEndian(&packet, kIpxHeaderSize, 2);
    packet += QByteArray(2, '\0');  // transport control, packet type
    appendBigEndian(&packet, 0, 4);
    // The endpoint as seen from here, so that packets later sent to this node lead back to it.
    packet += ipxNode(to);
    appendBigEndian(&packet, kRegistrationSocket, 2);
    appendBigEndian(&packet, 1, 4);
    packet += ipxNode({0, serverPort_});
    appendBigEndian(&packet, kRegistrationSocket, 2);
    return packet;
}

QList<UdpDatagram> IpxTunnel::receive(const QByteArray& datagram, UdpEndpoint from, qint64 nowMs) {
    // Comes before heard, so that a datagram of impossible size neither adds a node nor keeps one
    // alive.
    if (datagram.size() < kIpxHeaderSize || datagram.size() > kIpxLargestPacket) return {};
    // Any packet of fitting size counts, not just a registration: a node dropped as idle is back
    // with its next one.
    heard(from, nowMs);
    if (isRegistration(datagram)) return {{registrationAnswer(from), from}};
    QList<UdpDatagram> out;
    if (isBroadcast(datagram)) {
        const UdpEndpoint source = ipxNodeEndpoint(datagram, kSourceNode);
        // The header's source and the real sender can differ; leaving out both keeps a node from
        // getting its own broadcast back.
        for (const Node& n : nodes_)
            if (n.at != source && n.at != from) out << UdpDatagram{datagram, n.at};
        return out;
    }
    const UdpEndpoint destination = ipxNodeEndpoint(datagram, kDestinationNode);
    // A destination not in the table gets nothing: packets go just to endpoints that have been
    // heard from.
    for (const Node& n : nodes_)
        if (n.at == destination) out << UdpDatagram{datagram, n.at};
    return out;
}

void IpxTunnel::dropIdle(qint64 nowMs) {
    // With a limit of 300000 ms, a node last heard at 1000 goes at 301000.
    nodes_.removeIf([&](const Node& n) { return nowMs - n.lastHeard >= idleMs_; });
}
