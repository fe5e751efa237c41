/*
 * Turns a network game's command line and box texts into the request that startGameProgram takes.
 * A program that starts natively gets a request holding the command line alone. For a DOS program,
 * dosNetworkPlan works out the link, then three checks run in order: the plan's own error, the
 * port this side would serve on, and the wait for the other side's server. Failing one gives no
 * value, so the caller must not start anything. Nothing is started here.
 */
#include "dos/dos_network_start.h"

#include "dos/port_wait.h"
#include "platform/local_host.h"

namespace {

const QString kTitle = QStringLiteral("Tarvolin");

QString transportName(Transport transport) {
    return transport == Transport::Tcp ? QStringLiteral("TCP") : QStringLiteral("UDP");
}

// What the client waits for, in the user's words.
QString serverName(const DosLink link) {
    switch (link) {
        case DosLink::Ipx:
            return QStringLiteral("DOSBox's IPX server");
        case DosLink::ModemDial:
            return QStringLiteral("the answering modem");
        default:
            return QStringLiteral("the other end of the serial link");
    }
}

// A client on this machine starts once its server listens; a server elsewhere can not be
// watched without sending it something, so that start goes ahead.
bool waitForServerOf(Host& host, DosLink link, const ServerWait& wait, int limitMs) {
    if (!isThisMachine(wait.host)) return true;
    const QString what = QStringLiteral(
                             "Waiting for %1 on %2 port %3 of this computer. This game starts "
                             "as soon as the hosting game is running.")
                             .arg(serverName(link), transportName(wait.transport))
                             .arg(wait.port);
    // CanNotTell counts as ready: when the system can not say who listens, the start goes ahead
    // rather than being blocked. A cancelled wait ends without a message, as the user ended it;
    // only a timeout goes on to the message below.
    switch (waitForServer(host, wait.port, wait.transport, limitMs, what)) {
        case WaitOutcome::Ready:
        case WaitOutcome::CanNotTell:
            return true;
        case WaitOutcome::Cancelled:
            return false;
        case WaitOutcome::TimedOut:
            break;
    }
    // The limit is in milliseconds and the text in whole seconds: the default 60000 reads as 60.
    host.MessageBox(QStringLiteral("Nothing listens on %1 port %2 of this computer after %3 "
                                   "seconds: %4 is not running. Start the hosting game first, "
                                   "then start this one again.")
                        .arg(transportName(wait.transport))
                        .arg(wait.port)
                        .arg(limitMs / 1000)
                        .arg(serverName(link)),
                    Buttons::Ok, kTitle);
    return false;
}

}  // namespace

std::optional<DosStartRequest> prepareNetworkStart(Host& host, const NetworkStartInput& input,
                                                   const QString& folderError,
                                                   const DosboxSettings& settings,
                                                   int serverWaitMs) {
    DosStartRequest request;
    request.commandLine = input.commandLine;
    // After a folder error the current folder is not the game's, so planning there would look at
    // the wrong files.
    if (!folderError.isEmpty() || !input.link) return request;
    // Only the dos flag is read here. Any error in this plan is left to startGameProgram, which
    // plans again and reports it.
    if (!planGameStart(request, host.currentFolder(), settings).dos) return request;

    DosNetworkInput in{.link = *input.link,
                       .comport = input.comport,
                       .phone = input.phone,
                       .address = input.address,
                       .port = input.port,
                       .dialListenPort = 0};
    if (in.link == DosLink::ModemDial) in.dialListenPort = freeTcpPort();
    const DosNetworkPlan plan = dosNetworkPlan(in);
    if (!plan.error.isEmpty()) {
        host.MessageBox(QStringLiteral("Can not start %1\n\n%2").arg(input.commandLine, plan.error),
                        Buttons::Ok, kTitle);
        return std::nullopt;
    }
    // DOSBox would start all the same and leave the game without its link.
    if (plan.serves && serverListening(plan.serves->port, plan.serves->transport).value_or(false)) {
        host.MessageBox(QStringLiteral("Can not start %1\n\n%2 port %3 of this computer is taken "
                                       "already, perhaps by a game still running. End that game "
                                       "or choose another port in the Port box.")
                            .arg(input.commandLine, transportName(plan.serves->transport))
                            .arg(plan.serves->port),
                        Buttons::Ok, kTitle);
        return std::nullopt;
    }
    // The wait comes last, so nobody sits through it only to learn that a box was filled in
    // wrongly.
    if (plan.wait && !waitForServerOf(host, in.link, *plan.wait, serverWaitMs)) return std::nullopt;
    request.network = plan.setup;
    return request;
}
