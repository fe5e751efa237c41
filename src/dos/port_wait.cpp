/*
 * Finds out from the kernel's socket tables whether a local server is up, and can wait for one.
 * serverListening reads the IPv4 and IPv6 tables and has tableListsServer match port and state row
 * by row. waitForServer asks once, then repeats the question from a timer inside a nested event
 * loop until the server shows, time runs out or the host cancels.
 */
#include "dos/port_wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "platform/host.h"
#include "platform/local_host.h"

namespace {

// The kernel's state numbers: TCP_LISTEN, and TCP_CLOSE, which an unconnected UDP socket
// shows.
QByteArrayView serverState(Transport transport) {
    return transport == Transport::Tcp ? QByteArrayView("0A") : QByteArrayView("07");
}

// The port is the hex text after the last colon: "0100007F:1F90" gives 0x1F90, 8080. Malformed
// text gives -1, which matches no real port.
int localPort(const QByteArray& localAddress) {
    const qsizetype colon = localAddress.lastIndexOf(':');
    if (colon < 0) return -1;
    bool ok = false;
    const int port = localAddress.mid(colon + 1).toInt(&ok, 16);
    return ok ? port : -1;
}

}  // namespace

bool tableListsServer(const QByteArray& table, int port, Transport transport) {
    const QList<QByteArray> rows = table.split('\n');
    // The first row names the columns: "sl local_address rem_address st ...".
    for (qsizetype i = 1; i < rows.size(); ++i) {
        // Rows are padded with blanks; simplified() trims and collapses them, so the address stays
        // field 1 and the state field 3.
        const QList<QByteArray> fields = rows[i].simplified().split(' ');
        if (fields.size() < 4) continue;
        if (localPort(fields[1]) == port && fields[3] == serverState(transport)) return true;
    }
    return false;
}

std::optional<bool> serverListening(int port, Transport transport) {
    const QString base = transport == Transport::Tcp ? QStringLiteral("/proc/net/tcp")
                                                     : QStringLiteral("/proc/net/udp");
    bool readable = false;
    // A server bound to an IPv6 socket is listed only in the "6" table, even when it takes IPv4
    // peers too.
    for (const QString& name : {base, base + u'6'}) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) continue;
        readable = true;
        if (tableListsServer(file.readAll(), port, transport)) return true;
    }
    if (!readable) return std::nullopt;
    return false;
}

bool isThisMachine(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QString name = localHostName();
    if (!name.isEmpty() && host.compare(name, Qt::CaseInsensitive) == 0) return true;
    return isOwnAddress(host);
}

WaitOutcome waitForServer(Host& host, int port, Transport transport, int limitMs,
                          const QString& what) {
    const std::optional<bool> now = serverListening(port, transport);
    if (!now) return WaitOutcome::CanNotTell;
    if (*now) return WaitOutcome::Ready;

    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    WaitOutcome outcome = WaitOutcome::TimedOut;
    // A quit() before exec() has no effect, so the flag remembers an early cancel.
    bool cancelled = false;
    // A second network start while one waits would stack waits inside each other.
    const std::unique_ptr<ShownWait> shown = host.showWait(what, [&] {
        cancelled = true;
        outcome = WaitOutcome::Cancelled;
        loop.quit();
    });
    if (!shown) return WaitOutcome::Cancelled;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The server is checked before the clock, so one found on the last tick still counts as
        // Ready; tables that became unreadable count as not listening yet.
        if (serverListening(port, transport).value_or(false)) {
            outcome = WaitOutcome::Ready;
            loop.quit();
        } else if (clock.elapsed() >= limitMs) {
            loop.quit();
        }
    });
    clock.start();
    poll.start(100);
    // A cancel that came before the loop runs (a host that answers at once) ends it there.
    if (!cancelled) loop.exec();
    return outcome;
}
