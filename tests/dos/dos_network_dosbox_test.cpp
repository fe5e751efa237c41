// Network games through the real DOSBox: two instances on loopback, each started as a network
// launch starts it, with a stand-in for the set-up program that shows what reached it.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUdpSocket>

#include "dos/dos_network_start.h"
#include "dos/dosbox_fixture.h"
#include "dos/port_wait.h"
#include "platform/local_host.h"

namespace {

class DosNetworkDosboxTest : public ::testing::Test {
  protected:
    DosboxEnvironment dosbox;
    QTemporaryDir work;
    FakeHost host;
    const QString oldFolder = QDir::currentPath();
    const DosboxSettings settings{.program = {}, .useOwnSettings = true};
    // The test's own port, free at its start, so that tests running side by side keep apart.
    const int port = freeTcpPort();

    void SetUp() override {
        if (const QString why = DosboxEnvironment::missingForNetwork(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_GT(port, 0);
        dosbox.setUp();
        host.forReal = true;
    }
    void TearDown() override {
        DosboxEnvironment::waitForEnds(host);
        QDir::setCurrent(oldFolder);
    }

    // A player's game folder with the stand-in under the set-up program's name.
    QString player(const QString& name, const char* program, const QString& as) {
        const QString folder = work.filePath(name);
        QDir().mkpath(folder);
        EXPECT_TRUE(QFile::copy(DosboxEnvironment::program(program), folder + u'/' + as));
        return folder;
    }

    // What a network launch does once its command line is joined: enter the folder, check the
    // link (and wait for a server on this machine), start.
    bool start(const QString& folder, NetworkStartInput input) {
        QString reason;
        EXPECT_TRUE(host.ChangeFolder(folder, &reason)) << reason.toStdString();
        input.commandLine = folder + u'/' + input.commandLine;
        const std::optional<DosStartRequest> request =
            prepareNetworkStart(host, input, {}, settings, 20000);
        if (!request) return false;
        // A start made while this one waited (the other player, in these tests) moved the
        // current folder.
        EXPECT_TRUE(host.ChangeFolder(folder, &reason));
        return startGameProgram(host, *request, WindowStyle::NormalFocus, {}, settings);
    }

    // A start as a launcher on another machine makes it: nothing here can tell whether the
    // host is up, so DOSBox starts at once.
    bool startWithoutWaiting(const QString& folder, NetworkStartInput input) {
        QString reason;
        EXPECT_TRUE(host.ChangeFolder(folder, &reason)) << reason.toStdString();
        const DosNetworkPlan plan = dosNetworkPlan({.link = *input.link,
                                                    .comport = input.comport,
                                                    .phone = input.phone,
                                                    .address = input.address,
                                                    .port = input.port,
                                                    .dialListenPort = 0});
        EXPECT_EQ(plan.error, QString());
        return startGameProgram(host,
                                {.commandLine = folder + u'/' + input.commandLine,
                                 .longTail = LongTail::Refuse,
                                 .network = plan.setup},
                                WindowStyle::NormalFocus, {}, settings);
    }

    static void pause(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Until nothing serves the port any more, at most limitMs.
    void waitUntilFree(Transport transport, int limitMs) {
        QElapsedTimer clock;
        clock.start();
        while (serverListening(port, transport).value_or(false) && clock.elapsed() < limitMs)
            pause(50);
        EXPECT_FALSE(serverListening(port, transport).value_or(false));
    }

    static QStringList log(const QString& folder, const char* name) {
        QFile file(folder + u'/' + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(file.readAll())
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    void expectNoMessages() {
        EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
    }

    NetworkStartInput ipx(const QString& address) const {
        return {.commandLine = "ipxsetup.exe -nodes 2 -Deathmatch -skill 4 -warp 1 -turbo 100",
                .link = DosLink::Ipx,
                .comport = "1",
                .phone = "",
                .address = address,
                .port = QString::number(port)};
    }
    NetworkStartInput serial(const QString& mode, DosLink link, const QString& com,
                             const QString& address, const QString& phone = {}) const {
        return {.commandLine = "sersetup.exe " + mode + " -com" + com + " -Co-Op -skill 2",
                .link = link,
                .comport = com,
                .phone = phone,
                .address = address,
                .port = QString::number(port)};
    }
};

// Each side's file shows the other's node: both went through the host's tunnel.
void expectIpxExchange(const QStringList& host, const QStringList& client) {
    ASSERT_EQ(host.size(), 4) << host.join('\n').toStdString();
    ASSERT_EQ(client.size(), 4) << client.join('\n').toStdString();
    EXPECT_EQ(host[0], "IPX PRESENT");
    const QString hostNode = host[1].mid(5), clientNode = client[1].mid(5);
    EXPECT_TRUE(hostNode.startsWith("7F000001")) << hostNode.toStdString();
    EXPECT_NE(hostNode, clientNode);
    EXPECT_EQ(host[2], "PEER " + clientNode + ": IPX HELLO FROM " + clientNode);
    EXPECT_EQ(client[2], "PEER " + hostNode + ": IPX HELLO FROM " + hostNode);
    EXPECT_EQ(host[3], "DONE");
    EXPECT_EQ(client[3], "DONE");
}

TEST_F(DosNetworkDosboxTest, IpxHostThenClientJoiningLater) {
    const QString one = player("one", "IPXPEER.EXE", "ipxsetup.exe");
    const QString two = player("two", "IPXPEER.EXE", "ipxsetup.exe");
    ASSERT_TRUE(start(one, ipx("")));
    // The other player comes a while after the host's program runs.
    QEventLoop later;
    QTimer::singleShot(3000, &later, &QEventLoop::quit);
    later.exec();
    ASSERT_TRUE(start(two, ipx("127.0.0.1")));
    DosboxEnvironment::waitForEnds(host, 40000);
    expectIpxExchange(log(one, "IPXPEER.TXT"), log(two, "IPXPEER.TXT"));
    expectNoMessages();
}

TEST_F(DosNetworkDosboxTest, IpxClientStartedFirstWaitsForItsHost) {
    const QString one = player("one", "IPXPEER.EXE", "ipxsetup.exe");
    const QString two = player("two", "IPXPEER.EXE", "ipxsetup.exe");
    bool hostStarted = false;
    // The other player starts the host while this one waits.
    QTimer::singleShot(1000, [&] { hostStarted = start(one, ipx("")); });
    ASSERT_TRUE(start(two, ipx("localhost")));
    EXPECT_TRUE(hostStarted);
    DosboxEnvironment::waitForEnds(host, 40000);
    expectIpxExchange(log(one, "IPXPEER.TXT"), log(two, "IPXPEER.TXT"));
    expectNoMessages();
}

// The joining player pressed Run first, on a machine that can not see the host: DOSBox's
// connect is tried again until the host's tunnel answers.
TEST_F(DosNetworkDosboxTest, IpxClientWhoseDosboxStartsBeforeTheHostsJoins) {
    const QString one = player("one", "IPXPEER.EXE", "ipxsetup.exe");
    const QString two = player("two", "IPXPEER.EXE", "ipxsetup.exe");
    ASSERT_TRUE(startWithoutWaiting(two, ipx("127.0.0.1")));
    pause(3000);
    ASSERT_TRUE(start(one, ipx("")));
    DosboxEnvironment::waitForEnds(host, 60000);
    expectIpxExchange(log(one, "IPXPEER.TXT"), log(two, "IPXPEER.TXT"));
    expectNoMessages();
}

TEST_F(DosNetworkDosboxTest, IpxClientJoiningHalfAMinuteAfterTheHost) {
    const QString one = player("one", "IPXPEER.EXE", "ipxsetup.exe");
    const QString two = player("two", "IPXPEER.EXE", "ipxsetup.exe");
    ASSERT_TRUE(start(one, ipx("")));
    pause(30000);
    ASSERT_TRUE(start(two, ipx("127.0.0.1")));
    DosboxEnvironment::waitForEnds(host, 60000);
    expectIpxExchange(log(one, "IPXPEER.TXT"), log(two, "IPXPEER.TXT"));
    expectNoMessages();
}

// The host's first game ends (it never answered) while the joining player's goes on; the host
// starts again and the two meet, though the new tunnel never saw the client register.
TEST_F(DosNetworkDosboxTest, IpxHostRestartingWhileTheClientStays) {
    const QString first = player("first", "TAILDUMP.EXE", "ipxsetup.exe");
    writeBytes(first + "/HOLD.TXT", "the first game runs until this is gone");
    const QString two = player("two", "IPXPEER.EXE", "ipxsetup.exe");
    const QString again = player("again", "IPXPEER.EXE", "ipxsetup.exe");
    ASSERT_TRUE(start(first, ipx("")));
    ASSERT_TRUE(start(two, ipx("127.0.0.1")));
    pause(3000);
    QFile::remove(first + "/HOLD.TXT");
    // The tunnel ends with the game it was served for.
    waitUntilFree(Transport::Udp, 15000);
    ASSERT_TRUE(start(again, ipx("")));
    DosboxEnvironment::waitForEnds(host, 60000);
    EXPECT_TRUE(QFile::exists(first + "/TAILDUMP.TXT"));
    expectIpxExchange(log(again, "IPXPEER.TXT"), log(two, "IPXPEER.TXT"));
    expectNoMessages();
}

TEST_F(DosNetworkDosboxTest, NullModemServerAndClientExchangeALine) {
    const QString one = player("one", "SERPEER.EXE", "sersetup.exe");
    const QString two = player("two", "SERPEER.EXE", "sersetup.exe");
    bool serverStarted = false;
    QTimer::singleShot(
        500, [&] { serverStarted = start(one, serial("-already ", DosLink::NullModem, "2", "")); });
    ASSERT_TRUE(start(two, serial("-already ", DosLink::NullModem, "1", "127.0.0.1")));
    EXPECT_TRUE(serverStarted);
    DosboxEnvironment::waitForEnds(host, 40000);
    for (const QString& folder : {one, two}) {
        const QStringList lines = log(folder, "SERPEER.TXT");
        SCOPED_TRACE(lines.join('\n').toStdString());
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[0], folder == one ? "MODE ALREADY COM2" : "MODE ALREADY COM1");
        EXPECT_TRUE(lines.contains("PEER: HELLO FROM ALREADY"));
        EXPECT_EQ(lines.back(), "DONE");
    }
    expectNoMessages();
}

TEST_F(DosNetworkDosboxTest, ModemAnswersTheDigitsOnlyCall) {
    const QString one = player("one", "SERPEER.EXE", "sersetup.exe");
    const QString two = player("two", "SERPEER.EXE", "sersetup.exe");
    ASSERT_TRUE(start(one, serial("-answer ", DosLink::ModemAnswer, "1", "")));
    // What sersetup sends the modem: the number as typed, here 127.0.0.1 and the port.
    const QString number = "127000000001" + QString::number(port);
    ASSERT_TRUE(start(two, serial("-dial " + number, DosLink::ModemDial, "3", "", number + "   ")));
    DosboxEnvironment::waitForEnds(host, 40000);

    const QStringList answer = log(one, "SERPEER.TXT");
    const QStringList dial = log(two, "SERPEER.TXT");
    EXPECT_EQ(answer,
              QStringList({"MODE ANSWER COM1", "> AT", "< AT", "< OK", "< RING", "> ATA", "< ATA",
                           "< CONNECT 57600", "> HELLO FROM ANSWER", "< HELLO FROM DIAL",
                           "> HELLO FROM ANSWER", "PEER: HELLO FROM DIAL", "DONE"}))
        << answer.join('\n').toStdString();
    EXPECT_EQ(dial, QStringList({"MODE DIAL COM3", "> AT", "< AT", "< OK", "> ATDT" + number,
                                 "< ATDT" + number, "< CONNECT 57600", "> HELLO FROM DIAL",
                                 "< HELLO FROM ANSWER", "> HELLO FROM DIAL",
                                 "PEER: HELLO FROM ANSWER", "DONE"}))
        << dial.join('\n').toStdString();
    expectNoMessages();
}

TEST_F(DosNetworkDosboxTest, APlainPhoneNumberStartsNothing) {
    const QString two = player("two", "SERPEER.EXE", "sersetup.exe");
    EXPECT_FALSE(start(two, serial("-dial 5551234", DosLink::ModemDial, "1", "", "5551234")));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains("\"5551234\""))
        << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.watchedPids.empty());
}

TEST_F(DosNetworkDosboxTest, AClientWhoseServerNeverComesGivesUp) {
    const QString two = player("two", "IPXPEER.EXE", "ipxsetup.exe");
    QString reason;
    ASSERT_TRUE(host.ChangeFolder(two, &reason));
    NetworkStartInput input = ipx("127.0.0.1");
    input.commandLine = two + "/" + input.commandLine;
    EXPECT_FALSE(prepareNetworkStart(host, input, {}, settings, 500));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(
        QString("Nothing listens on UDP port %1 of this computer").arg(port)))
        << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.watchedPids.empty());
}

TEST_F(DosNetworkDosboxTest, AHostWhosePortIsTakenStartsNothing) {
    const QString one = player("one", "IPXPEER.EXE", "ipxsetup.exe");
    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress::Any, quint16(port)));
    EXPECT_FALSE(start(one, ipx("")));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(
        QString("UDP port %1 of this computer is taken already").arg(port)))
        << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.watchedPids.empty());
}

}  // namespace
