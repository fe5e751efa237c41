// What listing the play sets costs with 1,000 and 10,000 sets in playsets.ini: the whole file
// is read and parsed for the menu, so the cost should grow with the file and stay a small
// multiple of loading its bytes. Finding one set by its name (a start from the command line)
// reads only its own section.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "ratio_reporter.h"
#include "sets/play_set_store.h"
#include "sets/play_sets_file.h"
#include "user_sets.h"

namespace {

struct SetsFolder {
    explicit SetsFolder(int count) {
        if (!dir.isValid()) std::abort();
        QFile out(PlaySetStore(dir.path()).file());
        const QByteArray content = userSetsFile(count);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) std::abort();
    }
    QTemporaryDir dir;
};

SetsFolder& folderOf(int count) {
    static std::map<int, std::unique_ptr<SetsFolder>> folders;
    auto& folder = folders[count];
    if (!folder) folder = std::make_unique<SetsFolder>(count);
    return *folder;
}

void BM_ListSets(benchmark::State& run, int count) {
    const PlaySetStore store(folderOf(count).dir.path());
    for (auto _ : run) {
        QList<PlaySet> sets = store.list();
        benchmark::DoNotOptimize(sets);
    }
    if (store.list().size() != count) run.SkipWithError("not every set was read");
    run.SetItemsProcessed(run.iterations() * count);
}
BENCHMARK_CAPTURE(BM_ListSets, 1000, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListSets, 10000, 10000)->Unit(benchmark::kMillisecond);

// One set by its name, as `tarvolin --set NAME` finds it: the middle one of the file.
void BM_FindSet(benchmark::State& run, int count) {
    const PlaySetStore store(folderOf(count).dir.path());
    const QString name = QStringLiteral("Pack number %1 at MAP08").arg(count / 2);
    for (auto _ : run) {
        std::optional<PlaySet> set = store.find(name);
        benchmark::DoNotOptimize(set);
    }
    if (!store.find(name)) run.SkipWithError("the set was not found");
}
BENCHMARK_CAPTURE(BM_FindSet, 1000, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindSet, 10000, 10000)->Unit(benchmark::kMillisecond);

void BM_ReadFileBytes(benchmark::State& run, int count) {
    const QString path = PlaySetStore(folderOf(count).dir.path()).file();
    for (auto _ : run) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) run.SkipWithError("cannot open the file");
        QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK_CAPTURE(BM_ReadFileBytes, 1000, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFileBytes, 10000, 10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* count : {"1000", "10000"}) {
        const std::string list = std::string("BM_ListSets/") + count;
        const std::string bytes = std::string("BM_ReadFileBytes/") + count;
        const std::string find = std::string("BM_FindSet/") + count;
        if (reporter.nanoseconds.count(list))
            std::printf("%s sets: listed in %.1f ms, %.1f times loading the file's bytes\n", count,
                        reporter.nanoseconds[list] / 1e6, reporter.ratio(list, bytes));
        if (reporter.nanoseconds.count(find))
            std::printf("%s sets: one found by name in %.2f ms, %.1f times loading the bytes\n",
                        count, reporter.nanoseconds[find] / 1e6, reporter.ratio(find, bytes));
    }
    benchmark::Shutdown();
    return 0;
}
