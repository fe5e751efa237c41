// The maps of a level file, against the least any list must do. Made at run time:
// - a WAD of about 100 MB with 300 maps (each map's lumps, a UMAPINFO naming them all):
//   the map list against reading the file's header and lump directory alone (goal: at most 2);
// - a map of 100,000 lines drawn at 512 by 512 pixels (goal: at most 16 ms); the lines are as
//   long as a large map's are (a few pixels at that size);
// - the event loop's longest stall while the loader makes the list and a drawing on its
//   worker (goal: at most 50 ms), from a 5 ms timer's ticks;
// - the needs of a WAD of 3,000 small maps against its map list (goal: at most 2);
// - the peak memory of a window whose loader lists, checks and draws a WAD whose one map is a
//   50 MB TEXTMAP (700,000 vertices and lines), above the same window idle (goal: at most
//   256 MiB), each a process of its own (offscreen), from the kernel's account of its peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

#include "maps/map_list.h"
#include "maps/map_loader.h"
#include "maps/map_preview.h"
#include "maps/wad_directory.h"
#include "ratio_reporter.h"

namespace {
constexpr int kMaps = 300;
constexpr qint64 kWadBytes = 100LL << 20;
constexpr int kPreviewLines = 100000;
constexpr int kPicture = 512;
constexpr int kManyMaps = 3000;
constexpr qint64 kTextmapBytes = 50'000'000;
constexpr int kTextmapPoints = 700'000;
QString bigWad;
QString manyMapsWad;
QString bigTextmapWad;

void put16(QByteArray& out, int v) {
    char b[2];
    qToLittleEndian<qint16>(qint16(v), b);
    out.append(b, 2);
}

// One map's lumps: a ring of vertices and lines between them, and the rest of its share of
// the file in its node lumps, as a large map's are.
std::vector<std::pair<QByteArray, QByteArray>> mapLumps(int n, qint64 share) {
    QByteArray v, l, t, s;
    const int corners = 2000;
    for (int i = 0; i < corners; ++i) {
        put16(v, (i * 37) % 8000 - 4000);
        put16(v, (i * 91) % 8000 - 4000);
    }
    for (int i = 0; i < corners; ++i) {
        for (int f : {i, (i + 1) % corners, 1, 0, 0, 0, 0xFFFF}) put16(l, f);
    }
    for (int f : {0, 0, 90, 1, 7}) put16(t, f);
    s = QByteArray(26, '\0');
    const qint64 rest = std::max<qint64>(0, share - v.size() - l.size() - t.size() - s.size());
    const QByteArray marker = "MAP" + QByteArray::number(n + 1).rightJustified(3, '0').right(3);
    return {{n < 99 ? "MAP" + QByteArray::number(n + 1).rightJustified(2, '0')
                    : "LVL" + marker.right(3),
             {}},
            {"THINGS", t},
            {"LINEDEFS", l},
            {"SIDEDEFS", QByteArray(30, '\0')},
            {"VERTEXES", v},
            {"SEGS", QByteArray(rest / 3, '\1')},
            {"SSECTORS", QByteArray(rest / 6, '\2')},
            {"NODES", QByteArray(rest / 2, '\3')},
            {"SECTORS", s},
            {"REJECT", QByteArray(64, '\0')},
            {"BLOCKMAP", QByteArray(rest - rest / 3 - rest / 6 - rest / 2, '\4')}};
}

// Writes the WAD lump by lump, the directory at the end.
bool writeBigWad(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QByteArray(12, '\0'));
    QByteArray directory, umapinfo;
    qint64 offset = 12;
    int count = 0;
    auto add = [&](const QByteArray& name, const QByteArray& bytes) {
        QByteArray entry(16, '\0');
        qToLittleEndian<qint32>(qint32(offset), entry.data());
        qToLittleEndian<qint32>(qint32(bytes.size()), entry.data() + 4);
        entry.replace(8, name.size(), name);
        directory += entry.left(16);
        f.write(bytes);
        offset += bytes.size();
        ++count;
    };
    for (int n = 0; n < kMaps; ++n)
        for (const auto& [name, bytes] : mapLumps(n, kWadBytes / kMaps)) {
            add(name, bytes);
            if (bytes.isEmpty())
                umapinfo += "map " + name + " { levelname = \"Level " + QByteArray::number(n) +
                            "\" next = \"MAP01\" }\n";
        }
    add("UMAPINFO", umapinfo);
    add("DEHACKED", "[STRINGS]\nHUSTR_1 = level 1: the first\n");
    f.write(directory);
    QByteArray header("PWAD", 4);
    char b[4];
    qToLittleEndian<qint32>(count, b);
    header.append(b, 4);
    qToLittleEndian<qint32>(qint32(offset), b);
    header.append(b, 4);
    return f.seek(0) && f.write(header) == 12;
}

void MapListOf100MbWad(benchmark::State& state) {
    size_t maps = 0;
    for (auto _ : state) {
        const MapList list = listMaps({}, {bigWad});
        maps = list.maps.size();
        benchmark::DoNotOptimize(maps);
    }
    if (maps != size_t(kMaps)) state.SkipWithError("the list lacks maps");
}

void LumpDirectoryAlone(benchmark::State& state) {
    for (auto _ : state) {
        QFile f(bigWad);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("the WAD can not be opened");
        const WadHeaderRead head = readWadHeader(f.read(12), f.size());
        f.seek(head.header.offset);
        const WadDirectoryRead dir =
            readWadDirectory(f.read(head.header.count * kLumpEntrySize), head.header, f.size());
        benchmark::DoNotOptimize(dir.lumps.size());
    }
}

// Writes a WAD of these lumps, the directory at the end; a lump given as a writer writes
// itself straight to the file, so that a large one is never held whole.
using LumpWriter = std::function<qint64(QFile&)>;
bool writeWad(const QString& path, const std::vector<std::pair<QByteArray, LumpWriter>>& lumps) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QByteArray(12, '\0'));
    QByteArray directory;
    qint64 offset = 12;
    for (const auto& [name, write] : lumps) {
        const qint64 size = write ? write(f) : 0;
        QByteArray entry(16, '\0');
        qToLittleEndian<qint32>(qint32(offset), entry.data());
        qToLittleEndian<qint32>(qint32(size), entry.data() + 4);
        entry.replace(8, name.size(), name);
        directory += entry.left(16);
        offset += size;
    }
    f.write(directory);
    QByteArray header("PWAD", 4);
    char b[4];
    qToLittleEndian<qint32>(qint32(lumps.size()), b);
    header.append(b, 4);
    qToLittleEndian<qint32>(qint32(offset), b);
    header.append(b, 4);
    return f.seek(0) && f.write(header) == 12;
}

LumpWriter bytesOf(const QByteArray& bytes) {
    return [bytes](QFile& f) { return f.write(bytes); };
}

// 3,000 maps of a room each, as a megawad of many small maps holds them.
bool writeManyMaps(const QString& path) {
    QByteArray v, l, t, s(26, '\0');
    const int corners = 40;
    for (int i = 0; i < corners; ++i) {
        put16(v, (i * 37) % 800 - 400);
        put16(v, (i * 91) % 800 - 400);
    }
    for (int i = 0; i < corners; ++i)
        for (int f : {i, (i + 1) % corners, 1, 0, 0, 0, 0xFFFF}) put16(l, f);
    for (int f : {0, 0, 90, 1, 7}) put16(t, f);
    std::vector<std::pair<QByteArray, LumpWriter>> lumps;
    for (int n = 0; n < kManyMaps; ++n) {
        lumps.push_back({"M" + QByteArray::number(n), {}});
        lumps.push_back({"THINGS", bytesOf(t)});
        lumps.push_back({"LINEDEFS", bytesOf(l)});
        lumps.push_back({"SIDEDEFS", bytesOf(QByteArray(30, '\0'))});
        lumps.push_back({"VERTEXES", bytesOf(v)});
        lumps.push_back({"SECTORS", bytesOf(s)});
    }
    return writeWad(path, lumps);
}

// One UDMF map of 700,000 vertices and lines (rooms on a grid), the TEXTMAP filled up to
// 50 MB with sides, written a block of text at a time.
bool writeBigTextmap(const QString& path) {
    const LumpWriter textmap = [](QFile& f) {
        qint64 written = f.write("namespace = \"zdoom\";\n");
        QByteArray chunk;
        auto flush = [&] {
            written += f.write(chunk);
            chunk.clear();
        };
        for (int i = 0; i < kTextmapPoints; ++i) {
            chunk += "vertex{x=" + QByteArray::number((i % 1000) * 32) +
                     ".0;y=" + QByteArray::number((i / 1000) * 32) + ".0;}\n";
            if (chunk.size() > (1 << 20)) flush();
        }
        for (int i = 0; i < kTextmapPoints; ++i) {
            chunk += "linedef{v1=" + QByteArray::number(i) +
                     ";v2=" + QByteArray::number((i + 1) % kTextmapPoints) +
                     ";sidefront=" + QByteArray::number(i) + ";}\n";
            if (chunk.size() > (1 << 20)) flush();
        }
        chunk += "thing{x=16.0;y=16.0;type=1;}\n";
        flush();
        while (written < kTextmapBytes) {
            chunk += "sidedef{sector=0;texturemiddle=\"STARTAN2\";}\n";
            if (chunk.size() > (1 << 20) || written + chunk.size() >= kTextmapBytes) flush();
        }
        return written;
    };
    return writeWad(path, {{"MAP01", {}}, {"TEXTMAP", textmap}, {"ENDMAP", {}}});
}

void MapListOf3000Maps(benchmark::State& state) {
    size_t maps = 0;
    for (auto _ : state) {
        maps = listMaps({}, {manyMapsWad}).maps.size();
        benchmark::DoNotOptimize(maps);
    }
    if (maps != size_t(kManyMaps)) state.SkipWithError("the list lacks maps");
}

void NeedsOf3000Maps(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(deepNeeds({manyMapsWad}));
}

BENCHMARK(MapListOf3000Maps)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(NeedsOf3000Maps)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The peak resident memory, in KiB, of this program started again as a window of its own
// (see windowChild): idle, or making the map list, the needs and the drawing of the file; -1
// when it failed.
long windowPeakKib(const char* what, const QString& path = {}) {
    const QByteArray file = path.toLocal8Bit();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl("/proc/self/exe", "maps_bench", "--window-child", what, file.constData(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

// The child: a window shown and drawn, then, for "maps", what the launcher does when a file
// is chosen, through its loader on the worker: the list, the needs, the first map drawn.
int windowChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (argc < 4 || qstrcmp(argv[2], "maps") != 0) return 0;
    const QString path = QString::fromLocal8Bit(argv[3]);
    MapLoader loader;
    bool needs = false, drawn = false;
    qsizetype lines = -1;
    QObject::connect(&loader, &MapLoader::needsReady, [&] { needs = true; });
    QObject::connect(&loader, &MapLoader::pictureReady,
                     [&](const QByteArray&, const MapRead& map, const MapPicture& picture) {
                         lines = map.error.isEmpty() ? picture.lines : -1;
                         drawn = true;
                     });
    loader.requestList({}, {path});
    loader.requestPicture(path, "MAP01", false, QSize(kPicture, kPicture));
    QElapsedTimer limit;
    limit.start();
    while (!(needs && drawn) && limit.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return lines == kTextmapPoints ? 0 : 1;
}

// A map as large maps are drawn: rooms on a grid 100 units apart across some 32,000 units,
// each line between neighbouring corners, one in a hundred across ten rooms.
MapGeometry bigMap() {
    MapGeometry g;
    constexpr int kColumns = 317;
    std::mt19937 random(23);
    std::uniform_real_distribution<double> jitter(-30, 30);
    for (int i = 0; i < kPreviewLines; ++i)
        g.vertices.push_back(
            {(i % kColumns) * 100 + jitter(random), (i / kColumns) * 100 + jitter(random)});
    for (uint32_t i = 0; i < uint32_t(kPreviewLines); ++i) {
        const uint32_t step = i % 100 == 0 ? 10 : i % 2 ? 1 : kColumns;
        g.lines.push_back({i, (i + step) % kPreviewLines, i % 3 == 0});
    }
    g.hasStart = true;
    return g;
}

void Preview100kLinesAt512(benchmark::State& state) {
    const MapGeometry g = bigMap();
    for (auto _ : state) {
        const MapPicture p = drawMapPicture(g, kPicture, kPicture);
        benchmark::DoNotOptimize(p.pixels.data());
    }
}

BENCHMARK(MapListOf100MbWad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(LumpDirectoryAlone)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(Preview100kLinesAt512)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The longest time between two ticks of a 5 ms timer while the loader makes the list of the
// big WAD, its deeper needs and the drawing of its largest map.
double longestStallMs() {
    MapLoader loader;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    int answers = 0;
    QObject::connect(&loader, &MapLoader::needsReady, [&] { ++answers; });
    QObject::connect(&loader, &MapLoader::pictureReady, [&] { ++answers; });
    clock.start();
    tick.start();
    loader.requestList({}, {bigWad});
    loader.requestPicture(bigWad, "MAP01", false, QSize(kPicture, kPicture));
    while (answers < 2) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return double(longest) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], "--window-child") == 0) return windowChild(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) return 1;
    bigWad = dir->filePath("big.wad");
    manyMapsWad = dir->filePath("many.wad");
    bigTextmapWad = dir->filePath("textmap.wad");
    if (!writeBigWad(bigWad) || !writeManyMaps(manyMapsWad) || !writeBigTextmap(bigTextmapWad))
        return 1;
    const long idleKib = windowPeakKib("idle");
    const long mapKib = windowPeakKib("maps", bigTextmapWad);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ratio = reporter.ratio("MapListOf100MbWad", "LumpDirectoryAlone");
    if (ratio > 0)
        std::printf(
            "Map list of a %lld MB WAD with %d maps: %.2f times reading its lump "
            "directory alone (goal: at most 2)\n",
            kWadBytes >> 20, kMaps, ratio);
    const auto preview = reporter.nanoseconds.find("Preview100kLinesAt512");
    if (preview != reporter.nanoseconds.end())
        std::printf("Drawing of a %d-line map at %dx%d: %.2f ms (goal: at most 16 ms)\n",
                    kPreviewLines, kPicture, kPicture, preview->second / 1e6);
    const double needsRatio = reporter.ratio("NeedsOf3000Maps", "MapListOf3000Maps");
    if (needsRatio > 0)
        std::printf("Needs of a WAD of %d maps: %.2f times its map list (goal: at most 2)\n",
                    kManyMaps, needsRatio);
    if (idleKib > 0 && mapKib > 0)
        std::printf(
            "Peak memory of a window listing, checking and drawing a %lld MB TEXTMAP: %.1f MiB "
            "above the idle window (%ld KiB against %ld KiB; goal: at most 256 MiB)\n",
            kTextmapBytes / 1000000, double(mapKib - idleKib) / 1024, mapKib, idleKib);
    else
        std::printf("Peak memory of the %lld MB TEXTMAP: the child process failed\n",
                    kTextmapBytes / 1000000);
    std::printf(
        "Longest event-loop stall while the list, its needs and a drawing were made: "
        "%.1f ms (goal: at most 50 ms)\n",
        longestStallMs());
    return 0;
}
