// The data-file search over a folder of 2,000 WADs, against the least any search by content
// must do: open each file of the folder and read its 12-byte header. Level packs (PWADs) are
// told by the header alone; the game data among them (one in twenty) has its directory read
// too. The last line gives the ratio of the two; the goal is at most 2.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <memory>

#include "engines/discovery.h"
#include "ratio_reporter.h"

namespace {
constexpr int kWads = 2000;
constexpr int kLumps = 120;
QTemporaryDir* folder = nullptr;

// A WAD of kLumps lumps of 64 bytes each, its directory at the end as the tools write it.
QByteArray wad(bool iwad, int n) {
    QByteArray bytes(iwad ? "IWAD" : "PWAD", 4);
    bytes.append(QByteArray(8, '\0'));
    bytes.append(QByteArray(64 * kLumps, static_cast<char>(n)));
    qToLittleEndian<qint32>(kLumps, bytes.data() + 4);
    qToLittleEndian<qint32>(static_cast<qint32>(bytes.size()), bytes.data() + 8);
    for (int i = 0; i < kLumps; ++i) {
        QByteArray entry(16, '\0');
        qToLittleEndian<qint32>(12 + 64 * i, entry.data());
        qToLittleEndian<qint32>(64, entry.data() + 4);
        const QByteArray name = i == 0 ? QByteArray("MAP01") : "LUMP" + QByteArray::number(i);
        entry.replace(8, name.size(), name);
        bytes.append(entry.left(16));
    }
    return bytes;
}

void fillFolder(const QString& path) {
    for (int i = 0; i < kWads; ++i) {
        QFile f(QStringLiteral("%1/level%2.wad").arg(path).arg(i, 4, 10, QChar(u'0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(wad(i % 20 == 0, i)) <= 0) std::abort();
    }
}

void DataSearch(benchmark::State& state) {
    const SearchPlaces places{{}, {}, {folder->path()}};
    size_t found = 0;
    for (auto _ : state) {
        const Findings f = findEngines(places);
        found = f.data.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

void ReadEveryHeader(benchmark::State& state) {
    for (auto _ : state) {
        int headers = 0;
        const QDir dir(folder->path());
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            char header[12];
            if (f.open(QIODevice::ReadOnly) && f.read(header, 12) == 12) ++headers;
        }
        benchmark::DoNotOptimize(headers);
    }
}

BENCHMARK(DataSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadEveryHeader)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) return 1;
    folder = dir.get();
    fillFolder(dir->path());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ratio = reporter.ratio("DataSearch", "ReadEveryHeader");
    if (ratio > 0)
        std::printf(
            "Data-file search: %.2f times the time of reading every header of %d WADs "
            "(goal: at most 2)\n",
            ratio, kWads);
    return 0;
}
