/*
 * Plans how DOSBox links this computer to the other players: configuration and autoexec lines, the
 * port served here and the server to wait for. dosNetworkPlan checks the input for the chosen link
 * before a plan function fills anything in, and the first failed check leaves its message in the
 * plan's error. IPX runs over UDP, the null modem and modem links over TCP.
 */
#include "dos/dos_network.h"

#include <algorithm>

#include "dos/hosted_ipx_tunnel.h"

namespace {

struct LinkName {
    const char* name;
    DosLink link;
};

// Shared by the prefix search and the exact one. No name here begins another, so the order does
// not matter; a new name that does would have to stand after the longer one.
constexpr LinkName kLinks[] = {{"IPX", DosLink::Ipx},
                               {"Already", DosLink::NullModem},
                               {"Answer", DosLink::ModemAnswer},
                               {"Dial", DosLink::ModemDial}};

bool allDigits(QStringView text) {
    // Compares with ASCII digits because QChar::isDigit also accepts those of other scripts. Empty
    // text is not a number.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Built at run time, unlike the constexpr tables, so initializers of globals in other files must
// not depend on it.
const QString kWhatToDial = QStringLiteral(
    "Type the host to call and its port, for example 192.168.100.200:2342, or the same as "
    "digits only: each part of the address as three digits, then the port "
    "(1921681002002342).");

// "127000000001" + port digits, as the modem splits it.
std::optional<DialTarget> digitsOnlyTarget(const QString& digits, QString* error) {
    QStringList octets;
    for (int i = 0; i < 12; i += 3) {
        // parseDialNumber passes on only numbers of more than 12 digits, so each of the four parts
        // is complete and at least one digit is left for the port.
        const QString part = digits.mid(i, 3);
        const int value = part.toInt();
        // The modem hands "127.000.000.001" to the C library, which reads a part with a
        // leading zero as octal: 0 to 7 survive that, 8 to 99 would name another host.
        if (value > 255 || (value >= 8 && value <= 99)) {
            *error = QStringLiteral(
                         "The part \"%1\" of the dial number \"%2\" can not be called through "
                         "DOSBox's modem in the digits-only form. Type the host with dots and "
                         "its port instead, for example 10.0.0.20:2342.")
                         .arg(part, digits);
            return std::nullopt;
        }
        octets << QString::number(value);
    }
    QString portError;
    const auto endpoint = parseNetworkEndpoint(octets.join(u'.'), digits.mid(12), &portError);
    if (!endpoint) {
        *error = QStringLiteral("The dial number \"%1\" ends in no port from 1024 to 65535. %2")
                     .arg(digits, kWhatToDial);
        return std::nullopt;
    }
    return DialTarget{endpoint->host, endpoint->port};
}

QString serialLine(const QString& comport, const QString& device) {
    return QStringLiteral("serial%1=%2").arg(comport, device);
}

bool checkComPort(const QString& text, DosNetworkPlan& plan) {
    const QString com = text.trimmed();
    // Trims only its own copy; the message shows the text as it was typed.
    if (com.size() == 1 && com[0] >= u'1' && com[0] <= u'4') return true;
    plan.error = QStringLiteral(
                     "The COM port \"%1\" is not 1, 2, 3 or 4. Choose the COM port the game's "
                     "serial link uses.")
                     .arg(text);
    return false;
}

// DOSBox's links take IPv4 addresses and host names.
bool checkEndpoint(const DosNetworkInput& in, DosNetworkPlan& plan, NetworkEndpoint* endpoint) {
    const auto parsed = parseNetworkEndpoint(in.address, in.port, &plan.error);
    if (!parsed) return false;
    // The port came in separately, so a colon left in the host means an IPv6 address.
    if (parsed->host.contains(u':')) {
        plan.error = QStringLiteral(
                         "DOSBox's network links reach IPv4 addresses and host names only, not "
                         "\"%1\".")
                         .arg(parsed->host);
        return false;
    }
    *endpoint = *parsed;
    return true;
}

// DOSBox's "ipxnet connect" sends one registration and waits 5 s for the answer, never again;
// a line that is already connected only says so. So the joining side tries for a minute,
// and may start before the host's tunnel is up.
constexpr int kIpxConnectTries = 12;

QStringList ipxConnectLines(const QString& host, int port, int tries) {
    return QStringList(tries, QStringLiteral("ipxnet connect %1 %2").arg(host).arg(port));
}

void planIpx(const NetworkEndpoint& at, DosNetworkPlan& plan) {
    // Without ipx=true DOSBox has no IPXNET command, and the autoexec lines below would fail.
    plan.setup.confLines = {QStringLiteral("[ipx]"), QStringLiteral("ipx=true")};
    if (at.hosting()) {
        plan.serves = ServedPort{at.port, Transport::Udp};
        // The launcher's tunnel is up before the host's DOSBox starts.
        if (kLauncherServesIpx) {
            plan.setup.ipxTunnelPort = at.port;
            plan.setup.autoexecBefore = ipxConnectLines(QStringLiteral("127.0.0.1"), at.port, 1);
        } else {
            // Starting DOSBox's own server also connects this instance to it.
            plan.setup.autoexecBefore = {QStringLiteral("ipxnet startserver %1").arg(at.port)};
        }
        return;
    }
    // The joining side serves nothing; it gets the repeated connect lines and a server to wait
    // for.
    plan.setup.autoexecBefore = ipxConnectLines(at.host, at.port, kIpxConnectTries);
    plan.wait = ServerWait{at.host, at.port, Transport::Udp};
}

void planNullModem(const QString& com, const NetworkEndpoint& at, DosNetworkPlan& plan) {
    const QString device =
        at.hosting() ? QStringLiteral("nullmodem port:%1").arg(at.port)
                     : QStringLiteral("nullmodem server:%1 port:%2").arg(at.host).arg(at.port);
    plan.setup.confLines = {QStringLiteral("[serial]"), serialLine(com, device)};
    if (at.hosting())
        plan.serves = ServedPort{at.port, Transport::Tcp};
    else
        plan.wait = ServerWait{at.host, at.port, Transport::Tcp};
}

// Every modem listens, the calling one too: without a port of its own it would take TCP 23
// on every interface.
void planModem(const QString& com, int listenPort, DosNetworkPlan& plan) {
    // Sets the device only. The caller adds serves or wait, because the answering side is reached
    // on this listening port, while the dialling side waits for a port on another machine.
    plan.setup.confLines = {QStringLiteral("[serial]"),
                            serialLine(com, QStringLiteral("modem listenport:%1").arg(listenPort))};
}

}  // namespace

// Matches the start of the text, case included, so words after the name are ignored; commitLink
// wants the name alone.
std::optional<DosLink> doomToolLink(const QString& connection) {
    for (const LinkName& l : kLinks)
        if (connection.startsWith(QLatin1String(l.name), Qt::CaseSensitive)) return l.link;
    return std::nullopt;
}

std::optional<DosLink> commitLink(const QString& connection) {
    for (const LinkName& l : kLinks)
        if (connection == QLatin1String(l.name)) return l.link;
    return std::nullopt;
}

std::optional<DialTarget> parseDialNumber(const QString& phone, QString* error) {
    const QString number = phone.trimmed();
    // Exactly 12 digits would be an address without a port. Having no colon either, such a number
    // ends in the last error below.
    if (allDigits(number) && number.size() > 12) return digitsOnlyTarget(number, error);
    // The last colon splits off the port, so the colons of an IPv6 address stay in the host, where
    // the test below turns it down.
    const qsizetype colon = number.lastIndexOf(u':');
    if (colon >= 0) {
        QString endpointError;
        const auto endpoint =
            parseNetworkEndpoint(number.left(colon), number.mid(colon + 1), &endpointError);
        // An endpoint that would host is refused here, as dialling needs a machine to call.
        if (endpoint && !endpoint->hosting() && !endpoint->host.contains(u':'))
            return DialTarget{endpoint->host, endpoint->port};
        *error =
            QStringLiteral("The dial number \"%1\" names no host and port: %2 %3")
                .arg(phone, endpointError.isEmpty() ? QStringLiteral("no host.") : endpointError,
                     kWhatToDial);
        return std::nullopt;
    }
    *error = QStringLiteral(
                 "The phone number \"%1\" can not be dialled through DOSBox's modem, which calls "
                 "over the network: a plain number would be taken as the name of a host. %2")
                 .arg(phone, kWhatToDial);
    return std::nullopt;
}

DosNetworkPlan dosNetworkPlan(const DosNetworkInput& in) {
    DosNetworkPlan plan;
    NetworkEndpoint at;
    // checkComPort accepts blanks around the digit, so the plan functions need the trimmed text: "
    // 2 " has to give serial2.
    const QString com = in.comport.trimmed();
    switch (in.link) {
        case DosLink::Ipx:
            if (checkEndpoint(in, plan, &at)) planIpx(at, plan);
            break;
        case DosLink::NullModem:
            if (checkComPort(in.comport, plan) && checkEndpoint(in, plan, &at))
                planNullModem(com, at, plan);
            break;
        case DosLink::ModemAnswer:
            if (checkComPort(in.comport, plan) && checkEndpoint(in, plan, &at)) {
                // Only the port is used from here on, though the address had to pass the check
                // too.
                planModem(com, at.port, plan);
                plan.serves = ServedPort{at.port, Transport::Tcp};
            }
            break;
        case DosLink::ModemDial: {
            if (!checkComPort(in.comport, plan)) break;
            const std::optional<DialTarget> target = parseDialNumber(in.phone, &plan.error);
            if (!target) break;
            // Zero or less means no listening port was found. It is tested after the dial number,
            // so a mistyped number is reported first.
            if (in.dialListenPort <= 0) {
                plan.error = QStringLiteral("No free port was found for DOSBox's modem.");
                break;
            }
            planModem(com, in.dialListenPort, plan);
            plan.wait = ServerWait{target->host, target->port, Transport::Tcp};
            break;
        }
    }
    // Keeps the rule that a plan holds either an error or steps to carry out, never both, also for
    // links added later.
    if (!plan.error.isEmpty()) {
        plan.setup = {};
        plan.wait.reset();
        plan.serves.reset();
    }
    return plan;
}
