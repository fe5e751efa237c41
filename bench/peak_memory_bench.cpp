// Peak memory of the whole launcher process once its main window is up, against a bare
// window program, measured from outside: each is started, left running until its window has
// long been shown, then stopped, and the kernel's account of the process says its peak.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

namespace {

// The launcher's splash stands 0.3 s before the main window; two seconds is well past it.
constexpr useconds_t kUpMicroseconds = 2'000'000;

// Peak resident memory in KiB of one run of the program.
long peakKib(const std::string& program, const std::string& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    usleep(kUpMicroseconds);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

QTemporaryDir* folder;
long launcherPeak = 0;
long barePeak = 0;

void BM_LauncherPeakMemory(benchmark::State& state) {
    // A portable copy in a folder of its own, so that its files land there.
    const QString copy = folder->filePath("tarvolin");
    QFile::remove(copy);
    QFile::copy(TARVOLIN_PATH, copy);
    for (auto _ : state) launcherPeak = peakKib(copy.toStdString(), folder->path().toStdString());
    state.counters["peak_KiB"] = static_cast<double>(launcherPeak);
}
BENCHMARK(BM_LauncherPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BareWindowPeakMemory(benchmark::State& state) {
    for (auto _ : state) barePeak = peakKib(BARE_WINDOW_PATH, folder->path().toStdString());
    state.counters["peak_KiB"] = static_cast<double>(barePeak);
}
BENCHMARK(BM_BareWindowPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    folder = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (barePeak > 0)
        std::printf(
            "Peak memory: launcher %ld KiB, bare window %ld KiB, %.2f times (goal: at most "
            "1.5)\n",
            launcherPeak, barePeak, double(launcherPeak) / double(barePeak));
    return 0;
}
