// Starting a DOS program through the launcher (the start of Run: the program's kind read, the
// staging folder and configuration written, DOSBox started) against DOSBox started by hand
// with the same configuration, each timed until the DOS program has run (its output file is
// there). Both DOSBox processes run headless with SDL's dummy drivers.
#include <benchmark/benchmark.h>
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstdio>

#include "bench_host.h"
#include "dos/dos_start.h"
#include "platform/command_line.h"
#include "platform/process.h"
#include "ratio_reporter.h"

namespace {

// The desktop host that also tells which process it started.
class WatchingHost : public BenchHost {
  public:
    using BenchHost::BenchHost;
    // Filled in by startWatchedProcess through the pointer passed below; waitUntilGone polls it
    // after each timed start.
    qint64 pid = 0;
    bool StartWatched(const QString& program, const QStringList& arguments,
                      std::function<void(const QString&)> onEnded, QString* reason) override {
        return startWatchedProcess(program, arguments, std::move(onEnded), reason, &pid);
    }
};

struct Fixture {
    QTemporaryDir home;
    QString game;
    QString output;
    QString line;
};
// Set by prepare before the benchmarks run and deleted at the end of main, which also removes the
// temporary home.
Fixture* fixture;

bool prepare(const char* programs) {
    fixture = new Fixture;
    const QString home = fixture->home.path();
    // These variables are inherited by the DOSBox processes, and XDG_CACHE_HOME also decides where
    // QStandardPaths looks for the cache, so both benchmarks work inside the temporary home.
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + "/.cache"));
    qputenv("SDL_VIDEODRIVER", "dummy");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QDir().mkpath(home + "/.dosbox");
    QFile conf(home + "/.dosbox/dosbox-0.74-3.conf");
    if (!conf.open(QIODevice::WriteOnly)) return false;
    conf.write("[mixer]\nnosound=true\n[midi]\nmpu401=none\nmididevice=none\n");
    conf.close();
    fixture->game = home + "/Doom 2";
    QDir().mkpath(fixture->game);
    QDir().mkpath(home + "/My Levels");
    QFile level(home + "/My Levels/Final Map Pack.wad");
    if (!level.open(QIODevice::WriteOnly)) return false;
    level.write("PWAD");
    level.close();
    // The test program takes the game's file name, so the DOOM2.EXE in the command line below runs
    // it.
    if (!QFile::copy(QString(programs) + "/TAILDUMP.EXE", fixture->game + "/DOOM2.EXE"))
        return false;
    fixture->output = fixture->game + "/TAILDUMP.TXT";
    // The level's path contains spaces, so it has to be quoted to stay one argument of -file.
    fixture->line = "DOOM2.EXE -file " + quoteArgument(home + "/My Levels/Final Map Pack.wad") +
                    "  -skill 4 -warp 1  -turbo 100";
    return QDir::setCurrent(fixture->game);
}

// Signal 0 delivers nothing and only asks whether the process exists; the loop ends on ESRCH
// alone. An ended child still exists until it is reaped, so events are processed meanwhile to let
// Qt handle its end. The pid must be positive, as 0 would name the caller's own process group.
void waitUntilGone(qint64 pid) {
    while (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    // Outside a running event loop processEvents leaves deleteLater objects alone, so they are
    // flushed here before the next iteration.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Nanoseconds from now until the DOS program's output is there.
void waitForOutput(benchmark::State& state, const QElapsedTimer& clock) {
    // Only the file's existence counts, not its contents. Polling every 200 microseconds adds
    // about one sleep at most to the measured time.
    while (!QFile::exists(fixture->output)) {
        if (clock.elapsed() > 30000) {
            state.SkipWithError("the DOS program did not run");
            return;
        }
        QThread::usleep(200);
    }
    // Manual time is given in seconds: 1,500,000,000 ns is reported as 1.5.
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
}

void BM_LauncherStartsDosProgram(benchmark::State& state) {
    WatchingHost host(fixture->home.path());
    const DosboxSettings settings{.program = {}, .useOwnSettings = true};
    for (auto _ : state) {
        // A file left from the previous iteration would end the wait at once.
        QFile::remove(fixture->output);
        QElapsedTimer clock;
        clock.start();
        const bool started = startGameProgram(
            host, {.commandLine = fixture->line, .longTail = LongTail::ResponseFile, .network = {}},
            WindowStyle::NormalFocus, {}, settings);
        if (!started) {
            state.SkipWithError("the launcher did not start DOSBox");
            return;
        }
        waitForOutput(state, clock);
        // The iteration's time is already set, so DOSBox's shutdown is not counted, and the next
        // start does not overlap with it.
        waitUntilGone(host.pid);
    }
}

// The configuration the launcher generated, kept beside the slot's own, so that the start by
// hand mounts the very same folders.
void BM_DosboxStartedByHand(benchmark::State& state) {
    const QString slot = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                         "/tarvolin/dosbox/1";
    const QString conf = slot + "/by-hand.conf";
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(conf);
    if (!QFile::copy(slot + "/dosbox.conf", conf)) {
        state.SkipWithError("no configuration from the launcher's run");
        return;
    }
    const QString dosbox = QStandardPaths::findExecutable("dosbox");
    for (auto _ : state) {
        QFile::remove(fixture->output);
        QElapsedTimer clock;
        clock.start();
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(dosbox, {"-conf", conf});
        waitForOutput(state, clock);
        // Also outside the measured time; a DOSBox still running after 30 seconds is killed when
        // the QProcess is destroyed.
        process.waitForFinished(30000);
    }
}

}  // namespace

// Registered first because the start by hand copies the dosbox.conf this one leaves in the cache;
// with a filter that runs only the other, that copy fails and it is skipped.
BENCHMARK(BM_LauncherStartsDosProgram)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DosboxStartedByHand)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is constructed, so this comes before it; a platform
    // already chosen by the caller is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (QStandardPaths::findExecutable("dosbox").isEmpty() ||
        !QFile::exists(DOS_PROGRAMS_DIR "/TAILDUMP.EXE")) {
        std::printf("skipped: needs dosbox and the DOS test programs (nasm)\n");
        return 0;
    }
    if (!prepare(DOS_PROGRAMS_DIR)) {
        std::printf("could not set up the game folder\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("launcher start / DOSBox by hand: %.3f (goal <= 1.1)\n",
                reporter.ratio("BM_LauncherStartsDosProgram", "BM_DosboxStartedByHand"));
    delete fixture;
    return 0;
}
