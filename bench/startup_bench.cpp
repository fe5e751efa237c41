// Start-up of the main window (create, load, show) against a bare main window with a tab
// control, measured side by side in one run: once as the first window of a fresh process,
// after a splash-like window has opened (as the program runs), and once again and again in
// one process, where the one-time costs are paid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "app/frmd2fe.h"
#include "bare_window.h"
#include "bench_host.h"
#include "ratio_reporter.h"

namespace {

QTemporaryDir* programDir;
const char* self;

void showMainWindow(Host& host) {
    frmd2fe form(host);
    form.Form_Load();
    form.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(form.winId());
}

void showBareWindow() {
    QMainWindow window;
    buildBareWindow(window);
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.winId());
}

// In a fresh process: a small window first (the splash's part: the platform and the font
// configuration come up), then the timed window. Prints its nanoseconds.
int firstWindow(const char* which) {
    BenchHost host(programDir->path());
    {
        QLabel splash("LOADING");
        splash.show();
        QCoreApplication::processEvents();
    }
    QElapsedTimer t;
    t.start();
    if (std::strcmp(which, "main") == 0)
        showMainWindow(host);
    else
        showBareWindow();
    std::printf("%lld\n", static_cast<long long>(t.nsecsElapsed()));
    return 0;
}

void timeFirstWindow(benchmark::State& state, const char* which) {
    for (auto _ : state) {
        QProcess child;
        child.start(self, {"--first", which});
        child.waitForFinished(60000);
        const double ns = child.readAllStandardOutput().trimmed().toDouble();
        state.SetIterationTime(ns / 1e9);
    }
}

void BM_FirstMainWindow(benchmark::State& state) { timeFirstWindow(state, "main"); }
BENCHMARK(BM_FirstMainWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_FirstBareWindow(benchmark::State& state) { timeFirstWindow(state, "bare"); }
BENCHMARK(BM_FirstBareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_MainWindow(benchmark::State& state) {
    BenchHost host(programDir->path());
    for (auto _ : state) showMainWindow(host);
}
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond);

void BM_BareWindow(benchmark::State& state) {
    for (auto _ : state) showBareWindow();
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

void printRatio(const RatioReporter& r, const char* what, const char* main, const char* bare) {
    if (const double ratio = r.ratio(main, bare))
        std::printf(
            "%s: main window %.2f ms, bare window %.2f ms: %.1f times (goal: at most 1.5)\n", what,
            r.nanoseconds.at(main) / 1e6, r.nanoseconds.at(bare) / 1e6, ratio);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    programDir = &dir;
    self = argv[0];
    if (argc == 3 && std::strcmp(argv[1], "--first") == 0) return firstWindow(argv[2]);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatio(reporter, "First window of a process", "BM_FirstMainWindow", "BM_FirstBareWindow");
    printRatio(reporter, "Again in the same process", "BM_MainWindow", "BM_BareWindow");
    return 0;
}
