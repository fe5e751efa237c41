// Start-up of the main window (create, load, show) against a bare main window with a tab
// control, measured side by side in one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "app/frmd2fe.h"
#include "platform/desktop_host.h"
#include "ratio_reporter.h"

namespace {

// The desktop host with its files in a folder of the benchmark's own.
class BenchHost : public DesktopHost {
  public:
    explicit BenchHost(QString folder) : DesktopHost({}), folder_(std::move(folder)) {}
    QString programFolder() override { return folder_; }
    void EndProgram() override {}

  private:
    QString folder_;
};

QTemporaryDir* programDir;

void BM_MainWindow(benchmark::State& state) {
    BenchHost host(programDir->path());
    for (auto _ : state) {
        frmd2fe form(host);
        form.Form_Load();
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.winId());
    }
}
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond);

void BM_BareWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        auto* tabs = new QTabWidget;
        for (const char* t : {"External Map Selection", "Multiplayer", "Setup", "About"})
            tabs->addTab(new QWidget, t);
        window.setCentralWidget(tabs);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.winId());
    }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    programDir = &dir;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const double r = reporter.ratio("BM_MainWindow", "BM_BareWindow"))
        std::printf(
            "Main window start-up: %.2f ms, bare window %.2f ms: %.1f times (goal: at most "
            "1.5)\n",
            reporter.nanoseconds["BM_MainWindow"] / 1e6,
            reporter.nanoseconds["BM_BareWindow"] / 1e6, r);
    return 0;
}
