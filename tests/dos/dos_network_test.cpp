// What a network game adds to DOSBox's configuration, checked before anything starts, and the
// wait for a server on this machine.
#include "dos/dos_network.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>
#include <QUdpSocket>

#include "dos/hosted_ipx_tunnel.h"
#include "dos/port_wait.h"
#include "platform/desktop_host.h"
#include "platform/local_host.h"
#include "support/fake_host.h"
#include "support/qstring_print.h"

namespace {

// The plan for a case of either table, with the dial-out listening port fixed.
template <class Case>
DosNetworkPlan planOf(const Case& c) {
    // A template, because both tables' rows name these five boxes alike. The fixed 40001 makes a
    // dialling plan's line predictable: "serial1=modem listenport:40001".
    return dosNetworkPlan({.link = c.link,
                           .comport = c.comport,
                           .phone = c.phone,
                           .address = c.address,
                           .port = c.port,
                           .dialListenPort = 40001});
}

struct PlanCase {
    const char* name;
    DosLink link;
    // Kept as text, just as the box holds it, so that blanks ("1  ") and wrong or missing digits
    // can be tried.
    const char* comport;
    const char* phone;
    const char* address;
    // Dialling takes its port from the phone box instead, which is why "x" and an empty text pass
    // in those rows.
    const char* port;
    QStringList conf;
    // The joining IPX player gets the connect command twelve times over: a DOSBox that starts
    // before the host's tunnel answers can still join on a later try.
    QStringList autoexec;
    const char* waitHost;  // null: no wait
    int waitPort;
    // Also the transport expected of the served port, so it matters in the hosting rows too, where
    // there is no wait.
    Transport waitTransport;
    int servesPort;  // 0: serves none
};

TEST(DosNetworkPlan, EachLinkHostingAndJoining) {
    const PlanCase cases[] = {
        {"ipx host",
         DosLink::Ipx,
         "1",
         "",
         "",
         "2342",
         {"[ipx]", "ipx=true"},
         // The launcher serves the tunnel, where it can; else the host's DOSBox does.
         {kLauncherServesIpx ? "ipxnet connect 127.0.0.1 2342" : "ipxnet startserver 2342"},
         nullptr,
         0,
         Transport::Udp,
         2342},
        {"ipx client",
         DosLink::Ipx,
         "1",
         "",
         " 127.0.0.1 ",
         "5000",
         {"[ipx]", "ipx=true"},
         QStringList(12, "ipxnet connect 127.0.0.1 5000"),
         "127.0.0.1",
         5000,
         Transport::Udp,
         0},
        {"null-modem server on COM2",
         DosLink::NullModem,
         "2",
         "",
         "",
         "2342",
         {"[serial]", "serial2=nullmodem port:2342"},
         {},
         nullptr,
         0,
         Transport::Tcp,
         2342},
        // A recalled profile keeps its trailing blanks; the port is the digit.
        {"null-modem client",
         DosLink::NullModem,
         "1  ",
         "",
         "game-host.example",
         "65535",
         {"[serial]", "serial1=nullmodem server:game-host.example port:65535"},
         {},
         "game-host.example",
         65535,
         Transport::Tcp,
         0},
        // The Address box plays no part in answering: the modem waits on the port.
        {"answer",
         DosLink::ModemAnswer,
         "4",
         "",
         "192.168.1.9",
         "1024",
         {"[serial]", "serial4=modem listenport:1024"},
         {},
         nullptr,
         0,
         Transport::Tcp,
         1024},
        {"dial host:port",
         DosLink::ModemDial,
         "1",
         "localhost:2342",
         "",
         "x",
         {"[serial]", "serial1=modem listenport:40001"},
         {},
         "localhost",
         2342,
         Transport::Tcp,
         0},
        {"dial digits only",
         DosLink::ModemDial,
         "3",
         "1270000000015000   ",
         "",
         "",
         {"[serial]", "serial3=modem listenport:40001"},
         {},
         "127.0.0.1",
         5000,
         Transport::Tcp,
         0},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DosNetworkPlan plan = planOf(c);
        EXPECT_EQ(plan.error, QString());
        EXPECT_EQ(plan.setup.confLines, c.conf);
        EXPECT_EQ(plan.setup.autoexecBefore, c.autoexec);
        // Folds "serves nothing" into 0, so that one comparison covers both the absence and the
        // number.
        EXPECT_EQ(plan.serves ? plan.serves->port : 0, c.servesPort);
        if (plan.serves) {
            EXPECT_EQ(plan.serves->transport, c.waitTransport);
        }
        // Must be an ASSERT: the lines below read through plan.wait, which may not be done when it
        // is empty.
        ASSERT_EQ(plan.wait.has_value(), c.waitHost != nullptr);
        // The hosting and answering rows end here, as they have no server to wait for.
        if (!plan.wait) continue;
        EXPECT_EQ(plan.wait->host, c.waitHost);
        EXPECT_EQ(plan.wait->port, c.waitPort);
        EXPECT_EQ(plan.wait->transport, c.waitTransport);
    }
}

// The hosting launcher serves the tunnel itself, and only when it hosts an IPX game.
TEST(DosNetworkPlan, OnlyAnIpxHostHasTheLauncherServeTheTunnel) {
    struct TunnelCase {
        const char* name;
        DosLink link;
        const char* address;
        // Depends on the platform for the hosting row: where the launcher can't serve the tunnel,
        // it is 0 there as well.
        int tunnelPort;  // 0: none
    };
    const TunnelCase cases[] = {
        {"ipx host", DosLink::Ipx, "", kLauncherServesIpx ? 2342 : 0},
        {"ipx client", DosLink::Ipx, "10.0.0.2", 0},
        {"null-modem server", DosLink::NullModem, "", 0},
        {"answer", DosLink::ModemAnswer, "", 0},
    };
    for (const TunnelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The listening port for dialling can be 0 because none of these rows dials.
        const DosNetworkPlan plan = dosNetworkPlan({.link = c.link,
                                                    .comport = "1",
                                                    .phone = "",
                                                    .address = c.address,
                                                    .port = "2342",
                                                    .dialListenPort = 0});
        EXPECT_EQ(plan.error, QString());
        EXPECT_EQ(plan.setup.ipxTunnelPort, c.tunnelPort);
    }
}

struct RefusalCase {
    const char* name;
    DosLink link;
    const char* comport;
    const char* phone;
    const char* address;
    const char* port;
    // A part is enough, so the rest of the wording may change. It is often the refused text in its
    // quotes, which shows that the message names what was typed.
    const char* says;  // part of the message
};

TEST(DosNetworkPlan, BadBoxesAreRefusedWithWhatToType) {
    const RefusalCase cases[] = {
        {"port too low", DosLink::Ipx, "1", "", "", "1023", "not a number from 1024 to 65535"},
        {"port not a number", DosLink::NullModem, "1", "", "", "23a", "\"23a\""},
        {"address with a blank", DosLink::Ipx, "1", "", "my host", "2342",
         "not a host name or an IP address"},
        // The address lands on a configuration line: nothing may end the line or add a key.
        {"address with a line break", DosLink::NullModem, "1", "", "a\nserial2=modem", "2342",
         "not a host name"},
        {"IPv6 address", DosLink::Ipx, "1", "", "::1", "2342", "IPv4 addresses and host names"},
        {"IPX to no IPv4 address", DosLink::Ipx, "1", "", "999.1.1.1", "2342",
         "not an IPv4 address: four numbers from 0 to 255"},
        {"null modem to three numbers", DosLink::NullModem, "1", "", "10.1.2", "2342",
         "not an IPv4 address"},
        {"dialling no IPv4 address", DosLink::ModemDial, "1", "300.1.1.1:2342", "", "2342",
         "not an IPv4 address"},
        {"COM port 5", DosLink::NullModem, "5", "", "", "2342", "\"5\" is not 1, 2, 3 or 4"},
        {"no COM port", DosLink::ModemAnswer, "", "", "", "2342", "not 1, 2, 3 or 4"},
        {"plain phone number", DosLink::ModemDial, "1", "555-1234", "", "2342",
         "192.168.100.200:2342"},
        {"seven digits", DosLink::ModemDial, "1", "5551234", "", "2342",
         "taken as the name of a host"},
        {"twelve digits, no port", DosLink::ModemDial, "1", "127000000001", "", "2342",
         "taken as the name of a host"},
        {"digits with a low port", DosLink::ModemDial, "1", "12700000000123", "", "2342",
         "no port from 1024 to 65535"},
        {"an octet read as octal", DosLink::ModemDial, "1", "1920000200012342", "", "2342",
         "\"020\""},
        {"an octet over 255", DosLink::ModemDial, "1", "3000000000012342", "", "2342", "\"300\""},
        {"host:port with port 23", DosLink::ModemDial, "1", "example.org:23", "", "2342",
         "1024 to 65535"},
        {"only a port", DosLink::ModemDial, "1", ":2342", "", "2342", "names no host"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Digits-only numbers are cut after twelve: 12700000000123 leaves 23 as the port, which is
        // under 1024, and 1920000200012342 has 020 as its third group.
        const DosNetworkPlan plan = planOf(c);
        EXPECT_TRUE(plan.error.contains(QString::fromUtf8(c.says))) << plan.error.toStdString();
        // A refusal must leave the plan empty, so that a caller who overlooked the error would
        // have no half-made configuration to start with.
        EXPECT_TRUE(plan.setup.confLines.isEmpty());
        EXPECT_TRUE(plan.setup.autoexecBefore.isEmpty());
        EXPECT_FALSE(plan.wait.has_value());
        EXPECT_FALSE(plan.serves.has_value());
    }
}

TEST(DosNetworkPlan, DigitsOnlyOctetsThatSurviveOctalReading) {
    QString error;
    // Reads as 007, 192, 168, 007 and port 2342. 007 is 7 in octal and in decimal, so it can be
    // accepted, while 020 would be 16 in octal and is refused.
    const auto target = parseDialNumber("0071921680072342", &error);
    // The target is read through below, so the test stops here if there is none, and prints the
    // reason.
    ASSERT_TRUE(target) << error.toStdString();
    EXPECT_EQ(target->host, "7.192.168.7");
    EXPECT_EQ(target->port, 2342);
}

TEST(DosNetworkLink, ToolsByLeadingLettersCommitByWholeText) {
    EXPECT_EQ(doomToolLink("IPX       "), DosLink::Ipx);
    EXPECT_EQ(doomToolLink("Already"), DosLink::NullModem);
    EXPECT_EQ(doomToolLink("Answer"), DosLink::ModemAnswer);
    EXPECT_EQ(doomToolLink("Dial"), DosLink::ModemDial);
    // The case of the letters counts.
    EXPECT_FALSE(doomToolLink("ipx"));
    EXPECT_EQ(commitLink("Dial"), DosLink::ModemDial);
    EXPECT_EQ(commitLink("Already"), DosLink::NullModem);
    // The same text that gives a link for the tools gives none here, so the two lookups can't
    // stand in for each other.
    EXPECT_FALSE(commitLink("IPX       "));
}

// Rows as the kernel writes them: a listening TCP socket on 0x14BF (5311), a connection from
// port 0x14C0, an unconnected UDP socket on 0x0929 (2345).
const QByteArray kTcpTable =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid\n"
    "   0: 00000000:14BF 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0\n"
    "   1: 0100007F:14C0 0100007F:1F90 01 00000000:00000000 00:00000000 00000000     0\n";
// The IPv6 table has addresses of 32 hex digits, so the port can't be looked for at a fixed
// column. Its row listens (state 0A) on 0x0929, which is 2345.
const QByteArray kTcp6Table =
    "  sl  local_address                         remote_address                        st\n"
    "   0: 00000000000000000000000000000000:0929 00000000000000000000000000000000:0000 0A\n";
// The row's number is 5 and its state 07: the reader may not count on rows that start at 0, nor on
// the listening state for UDP.
const QByteArray kUdpTable =
    "   sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid\n"
    " 5: 00000000:0929 00000000:0000 07 00000000:00000000 00:00000000 00000000     0\n";

TEST(PortWait, KernelTablesShowListeningServersOnly) {
    EXPECT_TRUE(tableListsServer(kTcpTable, 5311, Transport::Tcp));
    // 5312 is 0x14C0, the local port of the second row, whose state 01 is not the listening 0A.
    EXPECT_FALSE(tableListsServer(kTcpTable, 5312, Transport::Tcp)) << "connected, not listening";
    EXPECT_TRUE(tableListsServer(kTcp6Table, 2345, Transport::Tcp));
    EXPECT_TRUE(tableListsServer(kUdpTable, 2345, Transport::Udp));
    // The port matches, but as a TCP row the state 07 doesn't count, so the transport has to be
    // given rightly.
    EXPECT_FALSE(tableListsServer(kUdpTable, 2345, Transport::Tcp)) << "UDP state is not LISTEN";
    EXPECT_FALSE(tableListsServer(kTcpTable.left(80), 5311, Transport::Tcp)) << "header only";
}

TEST(PortWait, ThisMachineFromTheTextAlone) {
    EXPECT_TRUE(isThisMachine("localhost"));
    EXPECT_TRUE(isThisMachine("LOCALHOST"));
    EXPECT_TRUE(isThisMachine("127.0.0.1"));
    EXPECT_TRUE(isThisMachine("127.4.5.6"));
    EXPECT_TRUE(isThisMachine("::1"));
    EXPECT_TRUE(isThisMachine("::ffff:127.0.0.1"));
    EXPECT_FALSE(isThisMachine("192.0.2.10"));  // a documentation address nobody owns
    EXPECT_FALSE(isThisMachine("::ffff:192.0.2.10"));
    EXPECT_FALSE(isThisMachine("game-host.example"));
    // An empty text is not this machine, even though an empty Address box means hosting in the
    // plans above.
    EXPECT_FALSE(isThisMachine(""));
    EXPECT_FALSE(isThisMachine("127.0.0.1.5"));
    // Every address the interfaces carry, as Qt's own list gives them.
    for (const QHostAddress& own : QNetworkInterface::allAddresses())
        EXPECT_TRUE(isThisMachine(own.toString())) << qPrintable(own.toString());
    EXPECT_TRUE(isThisMachine(QHostInfo::localHostName()));
}

TEST(PortWait, FreePortTakesBothKindsOfAddress) {
    const int port = freeTcpPort();
    ASSERT_GT(port, 1024);
    QTcpServer v4;
    EXPECT_TRUE(v4.listen(QHostAddress::AnyIPv4, quint16(port))) << port;
    // Has to close first: two listeners can't hold the same port, and the next listen would fail
    // for that reason.
    v4.close();
    QTcpServer any;
    EXPECT_TRUE(any.listen(QHostAddress::Any, quint16(port))) << "freed again after the check";
}

TEST(PortWait, RealServersOnLoopback) {
    // The answer for port 1024 doesn't matter. The negation asks whether there is an answer at
    // all, and there is none where the socket tables can't be read.
    if (!serverListening(1024, Transport::Tcp)) GTEST_SKIP() << "no kernel socket tables here";
    QTcpServer tcp;
    // Port 0 lets the system pick a free one, so that tests running side by side don't collide.
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost, 0));
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
    EXPECT_EQ(serverListening(tcp.serverPort(), Transport::Tcp), true);
    EXPECT_EQ(serverListening(udp.localPort(), Transport::Udp), true);
    // TCP and UDP number their ports separately, so a UDP socket is no TCP server on the same
    // number.
    EXPECT_EQ(serverListening(udp.localPort(), Transport::Tcp), false);
    FakeHost host;
    EXPECT_EQ(waitForServer(host, tcp.serverPort(), Transport::Tcp, 1000, "tcp"),
              WaitOutcome::Ready);
    EXPECT_EQ(waitForServer(host, udp.localPort(), Transport::Udp, 1000, "udp"),
              WaitOutcome::Ready);

    // A port freed again: the wait gives up at its limit, and nothing ever connected to the
    // server while it listened.
    const int port = tcp.serverPort();
    // The port was kept in a variable beforehand, since serverPort() gives 0 once the server is
    // closed.
    tcp.close();
    EXPECT_EQ(waitForServer(host, port, Transport::Tcp, 300, "gone"), WaitOutcome::TimedOut);
}

TEST(PortWait, ServerThatComesUpDuringTheWait) {
    if (!serverListening(1024, Transport::Tcp)) GTEST_SKIP() << "no kernel socket tables here";
    const int port = freeTcpPort();
    ASSERT_GT(port, 0);
    QTcpServer late;
    // The timer can fire only while waitForServer lets events run. A wait that blocked the thread
    // would never see this server and would time out.
    QTimer::singleShot(400, &late, [&] { late.listen(QHostAddress::Any, quint16(port)); });
    FakeHost host;
    EXPECT_EQ(waitForServer(host, port, Transport::Tcp, 5000, "late"), WaitOutcome::Ready);
    // Shows that the timer's listen worked, so that Ready came from this server.
    EXPECT_TRUE(late.isListening());
    EXPECT_FALSE(late.hasPendingConnections()) << "the wait must not connect";
}

TEST(PortWait, CancelEndsTheWaitAtOnce) {
    if (!serverListening(1024, Transport::Tcp)) GTEST_SKIP() << "no kernel socket tables here";
    const int port = freeTcpPort();
    ASSERT_GT(port, 0);
    QString shown;
    // The user reads what is awaited and presses Cancel.
    QTimer::singleShot(800, [&] {
        // The dialog is made inside waitForServer, which hasn't returned yet, so the test has to
        // find it among the open windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible()) {
                // Taken before the click, as the dialog may be gone once the wait ends.
                shown = dialog->labelText();
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == "Cancel") button->click();
            }
    });
    QElapsedTimer clock;
    clock.start();
    DesktopHost desktop{QString()};
    // Nothing listens on the port, so without a working Cancel this would end after 20 seconds as
    // TimedOut.
    EXPECT_EQ(waitForServer(desktop, port, Transport::Udp, 20000, "Waiting for the host"),
              WaitOutcome::Cancelled);
    // Well over the 800 ms before the click and far under the limit of 20 seconds, so a slow
    // machine passes but a Cancel that is noticed late doesn't.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(shown, "Waiting for the host");
}

// The wait goes through the host: it shows what is awaited, and the host's cancel ends it.
// Servers already listening show nothing; nor does a machine without socket tables.
TEST(PortWait, TheHostShowsTheWaitAndItsCancel) {
    if (!serverListening(1024, Transport::Tcp)) GTEST_SKIP() << "no kernel socket tables here";
    const int port = freeTcpPort();
    ASSERT_GT(port, 0);
    FakeHost host;
    host.cancelWaits = true;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waitForServer(host, port, Transport::Tcp, 20000, "Waiting for the host"),
              WaitOutcome::Cancelled);
    EXPECT_LT(clock.elapsed(), 5000);
    // The wait was shown once, with the caller's text unchanged.
    EXPECT_EQ(host.waits, QStringList{"Waiting for the host"});

    QTcpServer tcp;
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost, 0));
    // The host would still cancel any wait it shows, so Ready means that the server was found
    // before one was shown.
    EXPECT_EQ(waitForServer(host, tcp.serverPort(), Transport::Tcp, 1000, "there"),
              WaitOutcome::Ready);
    EXPECT_EQ(host.waits, QStringList{"Waiting for the host"}) << "a server there needs no wait";
}

// A second wait while one is shown would run inside the first: the host gives none, and the
// wait counts as cancelled. Once the first is over a new one shows.
TEST(PortWait, NoWaitInsideAnother) {
    // There is no skip at the top: the host's own rule can be tested on any machine, and just the
    // part with waitForServer needs the socket tables.
    FakeHost host;
    // The pointer owns the shown wait: as long as it lives, the host counts as busy.
    std::unique_ptr<ShownWait> first = host.showWait("first", [] {});
    ASSERT_TRUE(first);
    EXPECT_FALSE(host.showWait("second", [] {}));
    if (serverListening(1024, Transport::Tcp)) {
        const int port = freeTcpPort();
        ASSERT_GT(port, 0);
        // Cancelled and not TimedOut: the refused wait ends without using up its 5 seconds.
        EXPECT_EQ(waitForServer(host, port, Transport::Tcp, 5000, "inner"), WaitOutcome::Cancelled);
    }
    // Letting go of the first wait is what frees the host for the next one.
    first.reset();
    EXPECT_TRUE(host.showWait("third", [] {}));
    // Neither "second" nor "inner" is in the list, so the refused waits were never shown.
    EXPECT_EQ(host.waits, (QStringList{"first", "third"}));
}

}  // namespace
