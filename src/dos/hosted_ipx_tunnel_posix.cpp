/*
 * Serves the IPX tunnel on a UDP socket from a thread, and uses a pipe to learn when the game is
 * over. start opens both and gives the thread the socket and the pipe's reading end; the
 * HostedIpxTunnel keeps the writing end, which the game's process shares. Nothing is written to
 * the pipe: the closing of its last writing end wakes the thread, which then closes what it was
 * given. The threads are joined when the launcher's process ends.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "dos/hosted_ipx_tunnel.h"
#include "dos/ipx_tunnel.h"

namespace {

// A steady clock, so that setting the system time neither drops nodes early nor keeps silent ones.
qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sendAll(int socket, const QList<UdpDatagram>& out) {
    for (const UdpDatagram& d : out) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(d.to.address);
        to.sin_port = htons(d.to.port);
        ::sendto(socket, d.data.constData(), size_t(d.data.size()), 0,
                 reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
}

// Every datagram waiting on the socket, through the tunnel.
void drain(int socket, IpxTunnel& tunnel) {
    char buffer[2048];
    for (;;) {
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t n = ::recvfrom(socket, buffer, sizeof buffer, MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&from), &size);
        // An empty queue ends the loop here, since MSG_DONTWAIT fails instead of blocking. An
        // empty datagram gives 0 and goes on to the tunnel, which ignores it as too short.
        if (n < 0) return;
        const UdpEndpoint sender{ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)};
        sendAll(socket, tunnel.receive(QByteArray(buffer, qsizetype(n)), sender, nowMs()));
    }
}

// Until every copy of the game's end of the pipe is closed: the launcher's, once the start is
// done, and DOSBox's, when it ends.
void serve(int socket, int gameEnded, quint16 port) {
    // Lives in this thread alone, so it needs no lock.
    IpxTunnel tunnel(port, kIpxIdleMs);
    for (;;) {
        pollfd watched[2] = {{socket, POLLIN, 0}, {gameEnded, POLLIN, 0}};
        // The timeout of one second lets dropIdle run without traffic. After an interrupted wait
        // the revents are still the zeros set above, so the loop just goes round again.
        if (::poll(watched, 2, 1000) < 0 && errno != EINTR) break;
        // A closed pipe shows as POLLHUP, which poll reports without being asked, so any bit
        // counts and not just POLLIN.
        if (watched[1].revents != 0) break;
        if (watched[0].revents & POLLIN) drain(socket, tunnel);
        tunnel.dropIdle(nowMs());
    }
    ::close(socket);
    ::close(gameEnded);
}

// The tunnels' threads. The launcher's end waits for them: a host who closes the window while
// the game goes on keeps the game's network.
class TunnelThreads {
  public:
    ~TunnelThreads() {
        // Blocks until each game has ended. Destroying a thread that was not joined would
        // terminate the process.
        for (std::thread& t : threads_) t.join();
    }
    void add(std::thread t) {
        const std::lock_guard<std::mutex> hold(mutex_);
        threads_.push_back(std::move(t));
    }

  private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

TunnelThreads& tunnelThreads() {
    static TunnelThreads threads;
    return threads;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

int openSocket(int port, QString* reason) {
    // Close-on-exec keeps a started program from inheriting the socket and holding the port after
    // the tunnel has closed it.
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        *reason = systemReason(errno);
        return -1;
    }
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_ANY);
    at.sin_port = htons(quint16(port));
    if (::bind(s, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0) return s;
    *reason = QStringLiteral("UDP port %1 of this computer can not be had for the IPX game: %2")
                  .arg(port)
                  .arg(systemReason(errno));
    ::close(s);
    return -1;
}

}  // namespace

std::unique_ptr<HostedIpxTunnel> HostedIpxTunnel::start(int port, QString* reason) {
    const int socket = openSocket(port, reason);
    if (socket < 0) return nullptr;
    int ends[2];
    // Close-on-exec matters for the writing end: a copy leaked into some other program would keep
    // the tunnel running after the game. The game's own copy is handed over on purpose, through
    // gameHandle.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        *reason = systemReason(errno);
        ::close(socket);
        return nullptr;
    }
    try {
        // Once the thread runs, the socket and the reading end are its to close. The cleanup below
        // is for a thread that could not be created.
        tunnelThreads().add(std::thread(serve, socket, ends[0], quint16(port)));
    } catch (const std::system_error& e) {
        *reason = QString::fromLocal8Bit(e.what());
        ::close(socket);
        ::close(ends[0]);
        ::close(ends[1]);
        return nullptr;
    }
    // std::make_unique can not reach the private constructor.
    return std::unique_ptr<HostedIpxTunnel>(new HostedIpxTunnel(ends[1]));
}

HostedIpxTunnel::~HostedIpxTunnel() { ::close(int(gameHandle_)); }
