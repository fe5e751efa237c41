#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <compare>

// The IPX tunnel DOSBox's "ipxnet connect" talks to, as the launcher serves it for a hosted
// game. One UDP datagram carries one IPX packet: the 30-byte IPX header (big-endian) and its
// data. A node's address is the IPv4 address and UDP port the tunnel sees it send from.
//
// A packet to socket 2 whose destination node is all zeros registers the sender; the answer
// tells it its node. Every other packet goes to the node its header names, or, sent to node
// FFFFFFFFFFFF, to every node but the one that sent it. Unlike the server built into DOSBox,
// this one keeps no fixed table: it answers a node that registers again, takes a node it does
// not know yet from the first packet that node sends (a client that stayed while the host
// restarted its game), and forgets nodes that have sent nothing for idleMs.

struct UdpEndpoint {
    quint32 address = 0;  // IPv4, host order
    quint16 port = 0;
    auto operator<=>(const UdpEndpoint&) const = default;
};

struct UdpDatagram {
    QByteArray data;
    UdpEndpoint to;
};

inline constexpr qsizetype kIpxHeaderSize = 30;
// DOSBox's own packet buffer: a datagram longer than that is no IPX packet of DOSBox's.
inline constexpr qsizetype kIpxLargestPacket = 1424;

class IpxTunnel {
  public:
    // serverPort goes into the registration answers, as DOSBox's server writes its own.
    IpxTunnel(quint16 serverPort, qint64 idleMs, qsizetype largestTable = 4096);

    // What to send for one datagram that arrived from `from` at nowMs.
    QList<UdpDatagram> receive(const QByteArray& datagram, UdpEndpoint from, qint64 nowMs);

    // Forgets the nodes that have sent nothing for idleMs.
    void dropIdle(qint64 nowMs);

    QList<UdpEndpoint> nodes() const;

  private:
    struct Node {
        UdpEndpoint at;
        qint64 lastHeard = 0;
    };
    void heard(UdpEndpoint from, qint64 nowMs);
    QByteArray registrationAnswer(UdpEndpoint to) const;

    quint16 serverPort_;
    qint64 idleMs_;
    qsizetype largestTable_;
    QList<Node> nodes_;
};

// The node bytes of an endpoint (address, then port, both big-endian) and back.
QByteArray ipxNode(UdpEndpoint at);
UdpEndpoint ipxNodeEndpoint(const QByteArray& header, qsizetype at);
