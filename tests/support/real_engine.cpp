/*
 * Gives tests an engine to start and a private X display for it to draw on. The constructor
 * records the first obstacle in missing_ and stops there; otherwise it points DISPLAY at its own
 * Xvfb, which programs started later inherit. The static helpers need no object and work through
 * files and /proc. OutputToFile swaps descriptors 1 and 2, which child processes inherit too.
 */
#include "support/real_engine.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

RealEngine::RealEngine() {
    engine_ = QStandardPaths::findExecutable("chocolate-doom", {"/usr/games", "/usr/bin"});
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (engine_.isEmpty())
        missing_ = "chocolate-doom is not installed";
    else if (!QFile::exists("/usr/share/games/doom/freedoom2.wad"))
        missing_ = "the freedoom IWADs are not installed";
    else if (xvfb.isEmpty())
        missing_ = "Xvfb is not installed";
    if (!missing_.isEmpty()) return;

    // Xvfb picks a free display itself and writes its number once it accepts connections,
    // so tests running side by side never share one.
    xvfb_ = std::make_unique<QProcess>();
    xvfb_->start(xvfb, {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
    QByteArray number;
    // The number can arrive in pieces, so reading goes on to the newline: "99\n" becomes display
    // ":99". If Xvfb exits or stays silent for ten seconds, the incomplete text goes to toInt, and
    // empty text fails there.
    while (!number.contains('\n') && xvfb_->waitForReadyRead(10000))
        number += xvfb_->readAllStandardOutput();
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (!ok) {
        missing_ = "Xvfb did not come up";
        return;
    }
    oldDisplay_ = qgetenv("DISPLAY");
    qputenv("DISPLAY", QString(":%1").arg(display).toLatin1());
    qputenv("SDL_AUDIODRIVER", "dummy");
}

RealEngine::~RealEngine() {
    if (xvfb_) {
        xvfb_->terminate();
        xvfb_->waitForFinished(5000);
    }
    if (oldDisplay_.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", oldDisplay_);
}

void RealEngine::writeEmptyPwad(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    QDataStream out(&f);
    // QDataStream writes big-endian by default, but WAD integers are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("PWAD", 4);
    // The tag and two 4-byte integers make 12 bytes, so offset 12 is the end of the file.
    out << qint32(0) << qint32(12);  // no lumps; the directory follows the header
}

bool RealEngine::waitForOutput(const QString& outputFile, const QString& text, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    // The file is read at least once, even with a timeout of zero, and from its start each time,
    // so text written in two parts is still found.
    do {
        QFile f(outputFile);
        if (f.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(f.readAll()).contains(text))
            return true;
        QThread::msleep(50);
    } while (t.elapsed() < timeoutMs);
    return false;
}

void RealEngine::stopEngines(const QString& mentioned) {
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        bool numeric = false;
        const int n = pid.toInt(&numeric);
        if (!numeric || n == getpid()) continue;
        // The engine may have been started through a link of another name.
        const QString exe = QFile::symLinkTarget("/proc/" + pid + "/exe");
        if (!exe.contains("chocolate-doom") && !exe.contains("crispy-doom") &&
            !exe.contains("dsda-doom"))
            continue;
        QFile cmd("/proc/" + pid + "/cmdline");
        if (!cmd.open(QIODevice::ReadOnly)) continue;
        // Arguments in cmdline are separated by NUL bytes; as spaces, they let the text span
        // several arguments. An empty text matches every engine.
        if (cmd.readAll().replace('\0', ' ').contains(mentioned.toLocal8Bit())) ::kill(n, SIGKILL);
    }
}

OutputToFile::OutputToFile(const QString& path) {
    // Flushed before the swap, so text already buffered goes to the old output.
    std::fflush(stdout);
    std::fflush(stderr);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Both saved descriptors stay -1 here, and the destructor then restores nothing.
    if (fd < 0) return;
    savedOut_ = ::dup(1);
    savedErr_ = ::dup(2);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::close(fd);
}

OutputToFile::~OutputToFile() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (savedOut_ >= 0) ::dup2(savedOut_, 1), ::close(savedOut_);
    if (savedErr_ >= 0) ::dup2(savedErr_, 2), ::close(savedErr_);
}
