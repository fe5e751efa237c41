// The launcher's IPX tunnel, packet by packet: what DOSBox's clients get for what they send.
#include "dos/ipx_tunnel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUdpSocket>

#include "dos/hosted_ipx_tunnel.h"
#include "dos/port_wait.h"
#include "platform/held_lock.h"
#include "platform/local_host.h"
#include "support/qstring_print.h"

namespace {

// Feeds hand-built IPX packets to the tunnel and checks what it would send to whom, then runs the
// hosted tunnel over real UDP sockets. IpxTunnel needs neither sockets nor a clock: receive takes
// a packet, its sender and the time, and returns the datagrams to send out. That lets the tests
// move through a minute of idle time at once. What a node is sent depends on the earlier calls,
// because the tunnel learns its nodes from the packets it receives. The hosted tests add the port
// and the lifetime shared with a game's process.
constexpr quint32 kLoopback = 0x7F000001;
constexpr quint16 kServerPort = 2342;
constexpr qint64 kIdleMs = 60000;

UdpEndpoint node(quint16 port, quint32 address = kLoopback) { return {address, port}; }

// An IPX packet as DOSBox's client sends it: the header and a few bytes of data.
QByteArray packet(const QByteArray& destinationNode, quint16 socket, UdpEndpoint source,
                  const QByteArray& data = "hello") {
    // The header adds up to 30 bytes: checksum 2, length 2, two single bytes, then network 4, node
    // 6 and socket 2 for each side. The two FF bytes mean that no checksum is used.
    QByteArray p("\xFF\xFF", 2);
    const int length = int(kIpxHeaderSize + data.size());
    // The length counts header and data, high byte first: 30 and the 5 of hello make 35, sent as
    // 00 23.
    p += char(length >> 8);
    p += char(length & 0xFF);
    // The size is given because the first byte is zero; a plain string would end there and shorten
    // the header.
    p += QByteArray("\0\x04", 2);
    p += QByteArray(4, '\0') + destinationNode + char(socket >> 8) + char(socket & 0xFF);
    p += QByteArray(4, '\0') + ipxNode(source) + char(socket >> 8) + char(socket & 0xFF);
    return p + data;
}

// The registration "ipxnet connect" sends: socket 2, every address 0.
QByteArray registration() { return packet(QByteArray(6, '\0'), 2, {0, 0}, {}); }
// Six FF bytes as the destination node mean a broadcast.
QByteArray broadcastFrom(UdpEndpoint from) { return packet(QByteArray(6, '\xFF'), 0x869C, from); }

QList<UdpEndpoint> receivers(const QList<UdpDatagram>& out) {
    QList<UdpEndpoint> to;
    for (const UdpDatagram& d : out) to << d.to;
    return to;
}

TEST(IpxTunnel, ARegistrationIsAnsweredWithTheClientsOwnNode) {
    IpxTunnel tunnel(kServerPort, kIdleMs);
    const UdpEndpoint client = node(40000, 0xC0A80109);
    const QList<UdpDatagram> out = tunnel.receive(registration(), client, 0);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].to, client);
    // Destination: network 0, the client's address and port, socket 2; source: network 1,
    // the server's port, socket 2.
    const QByteArray expected = QByteArray::fromHex(
        "ffff001e0000"
        "00000000c0a801099c400002"
        "00000001000000000926"
        "0002");
    // The client's port 40000 is 9c40 in hex and follows its address in the node; the server's
    // port 2342 is 0926. Comparing the hex text makes a mismatch readable.
    EXPECT_EQ(out[0].data.toHex(), expected.toHex());
    EXPECT_EQ(tunnel.nodes(), QList<UdpEndpoint>({client}));
}

TEST(IpxTunnel, ARepeatedRegistrationIsAnsweredAgainAndKeepsOneNode) {
    IpxTunnel tunnel(kServerPort, kIdleMs);
    EXPECT_EQ(tunnel.receive(registration(), node(40000), 0).size(), 1);
    // A client repeats its request when an answer got lost, so the tunnel has to reply again
    // without listing the node twice.
    EXPECT_EQ(tunnel.receive(registration(), node(40000), 10).size(), 1);
    EXPECT_EQ(tunnel.nodes().size(), 1);
}

// DOSBox's own server has 16 places that are never freed; here every node counts.
TEST(IpxTunnel, ABroadcastReachesEveryOtherNodeHoweverManyThereAre) {
    IpxTunnel tunnel(kServerPort, kIdleMs);
    QList<UdpEndpoint> others;
    // Twenty nodes, more than the sixteen places mentioned above.
    for (quint16 port = 40001; port <= 40020; ++port) {
        tunnel.receive(registration(), node(port), 0);
        others << node(port);
    }
    const UdpEndpoint sender = node(40000);
    tunnel.receive(registration(), sender, 0);
    const QList<UdpDatagram> out = tunnel.receive(broadcastFrom(sender), sender, 5);
    // The sender is left out, or a game would hear its own packets. The list comparison also fixes
    // the order, which is that of registration.
    EXPECT_EQ(receivers(out), others);
    for (const UdpDatagram& d : out) EXPECT_EQ(d.data, broadcastFrom(sender));
}

TEST(IpxTunnel, APacketToOneNodeGoesToThatNodeOnly) {
    IpxTunnel tunnel(kServerPort, kIdleMs);
    for (quint16 port : {40001, 40002, 40003}) tunnel.receive(registration(), node(port), 0);
    const QByteArray toSecond = packet(ipxNode(node(40002)), 0x869C, node(40001));
    EXPECT_EQ(receivers(tunnel.receive(toSecond, node(40001), 1)),
              QList<UdpEndpoint>({node(40002)}));
    const QByteArray toNobody = packet(ipxNode(node(45000)), 0x869C, node(40001));
    // A packet for an unknown node is dropped, not sent to everyone.
    EXPECT_TRUE(tunnel.receive(toNobody, node(40001), 2).isEmpty());
}

// The host's game restarted: the new tunnel never saw the client register, but hears it.
TEST(IpxTunnel, ANodeThatSendsWithoutRegisteringIsTakenIn) {
    IpxTunnel tunnel(kServerPort, kIdleMs);
    const UdpEndpoint stayed = node(40001), host = node(40002);
    // Nobody else is there to receive this broadcast, but it makes its sender known, as the last
    // check shows.
    EXPECT_TRUE(tunnel.receive(broadcastFrom(stayed), stayed, 0).isEmpty());
    tunnel.receive(registration(), host, 100);
    EXPECT_EQ(receivers(tunnel.receive(broadcastFrom(host), host, 200)),
              QList<UdpEndpoint>({stayed}));
}

TEST(IpxTunnel, NodesSilentForTheIdleTimeAreDropped) {
    IpxTunnel tunnel(kServerPort, kIdleMs);
    const UdpEndpoint quiet = node(40001), talking = node(40002), host = node(40003);
    for (const UdpEndpoint& n : {quiet, talking, host}) tunnel.receive(registration(), n, 0);
    // At the drop these two have been silent for 1 ms, while quiet has been silent for exactly
    // kIdleMs, which is already enough to be dropped.
    tunnel.receive(broadcastFrom(talking), talking, kIdleMs - 1);
    tunnel.receive(broadcastFrom(host), host, kIdleMs - 1);
    tunnel.dropIdle(kIdleMs);
    EXPECT_EQ(tunnel.nodes(), QList<UdpEndpoint>({talking, host}));
    EXPECT_EQ(receivers(tunnel.receive(broadcastFrom(host), host, kIdleMs + 1)),
              QList<UdpEndpoint>({talking}));
}

TEST(IpxTunnel, WhatIsNoIpxPacketIsIgnored) {
    IpxTunnel tunnel(kServerPort, kIdleMs);
    tunnel.receive(registration(), node(40001), 0);
    // An empty packet, one a byte short of a header, and one that begins with a proper header but
    // is longer than the largest size.
    for (const QByteArray& junk :
         {QByteArray(), QByteArray(kIpxHeaderSize - 1, '\xFF'),
          broadcastFrom(node(40002)) + QByteArray(kIpxLargestPacket, 'x')}) {
        EXPECT_TRUE(tunnel.receive(junk, node(40002), 1).isEmpty());
    }
    // Junk must not register its sender either, so 40002 is missing here.
    EXPECT_EQ(tunnel.nodes(), QList<UdpEndpoint>({node(40001)}));
}

// A flood of made-up senders can not grow the table without end, nor push out a player.
TEST(IpxTunnel, AFullTableLetsGoOfTheNodeHeardFromLongestAgo) {
    // The third argument limits the table to three nodes.
    IpxTunnel tunnel(kServerPort, kIdleMs, 3);
    tunnel.receive(registration(), node(40001), 0);
    tunnel.receive(registration(), node(40002), 1);
    tunnel.receive(registration(), node(40003), 2);
    // Being heard at time 3 saves 40001. When 40004 arrives at 4, the oldest is 40002, last heard
    // at 1, and it makes room.
    tunnel.receive(broadcastFrom(node(40001)), node(40001), 3);
    tunnel.receive(registration(), node(40004), 4);
    EXPECT_EQ(tunnel.nodes(), QList<UdpEndpoint>({node(40001), node(40003), node(40004)}));
}

// The tunnel a launcher serves lives as long as the game it was started for, not as long as the
// launcher's own hold: a real program shares the game's handle, as DOSBox does.
TEST(HostedIpxTunnel, ServesUntilTheProgramThatSharesItEnds) {
    if (!kLauncherServesIpx) GTEST_SKIP() << "the host's DOSBox serves the tunnel here";
    const QString sleep = QStandardPaths::findExecutable("sleep");
    if (sleep.isEmpty()) GTEST_SKIP() << "no sleep program";
    const int port = freeTcpPort();
    QString reason;
    auto tunnel = HostedIpxTunnel::start(port, &reason);
    ASSERT_TRUE(tunnel) << reason.toStdString();
    QProcess game;
    {
        // The handle is shared just for this block, so the game has to be started inside it to
        // take the handle along.
        const InheritedHandles shared({tunnel->gameHandle()});
        game.start(sleep, {"3"});
        ASSERT_TRUE(game.waitForStarted());
    }
    // Gives up the launcher's own hold. From here on the running sleep program alone keeps the
    // tunnel serving.
    tunnel.reset();

    QUdpSocket client;
    ASSERT_TRUE(client.bind(QHostAddress::LocalHost, 0));
    client.writeDatagram(registration(), QHostAddress::LocalHost, quint16(port));
    ASSERT_TRUE(client.waitForReadyRead(2000));
    const QNetworkDatagram answer = client.receiveDatagram();
    // The destination node begins at byte 10, after 6 bytes of leading fields and 4 of network,
    // and must be the client's own.
    EXPECT_EQ(answer.data().mid(10, 6), ipxNode(node(client.localPort())));
    EXPECT_EQ(serverListening(port, Transport::Udp), std::optional<bool>(true));

    // The sleep lasts 3 seconds, and the exchange above has to fit into that time.
    ASSERT_TRUE(game.waitForFinished(10000));
    QElapsedTimer clock;
    clock.start();
    // The port may be freed a moment after the program's end, hence the wait. An unknown state
    // ends the loop too, but the check below accepts nothing except a definite no.
    while (serverListening(port, Transport::Udp).value_or(false) && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(serverListening(port, Transport::Udp), std::optional<bool>(false));
}

TEST(HostedIpxTunnel, APortTakenAlreadyIsRefusedWithTheReason) {
    if (!kLauncherServesIpx) GTEST_SKIP() << "the host's DOSBox serves the tunnel here";
    QUdpSocket other;
    // Port 0 lets the system pick a free port, which this socket then holds while the tunnel tries
    // to take it.
    ASSERT_TRUE(other.bind(QHostAddress::Any, 0));
    QString reason;
    EXPECT_FALSE(HostedIpxTunnel::start(other.localPort(), &reason));
    EXPECT_TRUE(reason.contains(QString("UDP port %1").arg(other.localPort())))
        << reason.toStdString();
}

}  // namespace
