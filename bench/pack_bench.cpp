// Level packs against what they stand beside, each pair side by side in one run:
// - the level list showing a folder of 2,000 archives against the same folder of 2,000 WADs
//   (archives are not opened to be listed; goal <= 1.2);
// - the contents of a 300 MB zip against `bsdtar -tf` of it (goal <= 2);
// - a first run from a 100 MB zip, its unpacking into an empty cache, against `bsdtar -xf` of
//   it into an empty folder on the same disk (goal <= 1.2);
// - a second run from that zip (the pack found in the cache) against the same run from the
//   plain files, in turns: the run's files and line, and the game started until it has read
//   its WADs (goal <= 1.05); and the same two runs up to the game's start alone;
// - the maps of a 100 MB zip of four WADs (Freedoom's 32 maps in each, with music and pictures
//   behind them) listed and their needs checked straight from the archive, as choosing it
//   does the first time, against `bsdtar -xOf` of its WADs to /dev/null (goal <= 2).
// The files are made at the start in a temporary folder, and removed at the end. The last
// lines of the output give the ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "child_process.h"
#include "launch/launch_lines.h"
#include "launch/pack_lines.h"
#include "maps/map_list.h"
#include "maps/map_markers.h"
#include "packs/pack_cache.h"
#include "packs/pack_files.h"
#include "pair_stats.h"
#include "platform/file_list.h"
#include "ratio_reporter.h"

namespace {

constexpr int kListFiles = 2000;
const char* const kLevelPatterns = "*.wad;*.map;*.game;*.zip;*.pk3;*.7z;*.rar;*.deh;*.bex";

QTemporaryDir* work = nullptr;
QString bsdtarPath;

QString at(const QString& relative) { return work->filePath(relative); }

void fail(const char* what) {
    std::fprintf(stderr, "pack_bench: %s\n", what);
    std::exit(1);
}

bool runTool(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, arguments);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Bytes like a real WAD's: a part that compresses (zeros, repeated lumps) and a part that
// does not.
void writeLevelData(const QString& path, qint64 size, quint32 seed) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) fail("a file could not be written");
    QRandomGenerator random(seed);
    QByteArray chunk(1 << 20, '\0');
    f.write("PWAD\0\0\0\0\14\0\0\0", 12);
    for (qint64 written = 12; written < size; written += chunk.size()) {
        random.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 8);
        f.write(chunk.constData(), std::min<qint64>(chunk.size(), size - written));
    }
}

void makeFiles() {
    QDir().mkpath(at("wads"));
    QDir().mkpath(at("archives"));
    QDir().mkpath(at("levels"));
    QDir().mkpath(at("small"));
    writeLevelData(at("small/small.wad"), 4096, 1);
    if (!runTool(bsdtarPath, {"-cf", at("small/small.zip"), "--format", "zip", "small.wad"},
                 at("small")))
        fail("bsdtar could not make the small zip");
    QFile small(at("small/small.zip"));
    small.open(QIODevice::ReadOnly);
    const QByteArray zip = small.readAll();
    QFile wad(at("small/small.wad"));
    wad.open(QIODevice::ReadOnly);
    const QByteArray wadBytes = wad.readAll();
    for (int i = 0; i < kListFiles; ++i) {
        const QString name = QStringLiteral("level%1").arg(i, 4, 10, QChar(u'0'));
        QFile a(at("archives/" + name + ".zip"));
        QFile w(at("wads/" + name + ".wad"));
        if (!a.open(QIODevice::WriteOnly) || !w.open(QIODevice::WriteOnly)) fail("no room");
        a.write(zip);
        w.write(wadBytes);
    }
    // 300 members of 1 MB, stored: the listing reads the directory whatever the compression.
    QDir().mkpath(at("big"));
    QStringList members;
    for (int i = 0; i < 300; ++i) {
        members << QStringLiteral("maps/part%1.wad").arg(i, 3, 10, QChar(u'0'));
        QDir().mkpath(at("big/maps"));
        writeLevelData(at("big/" + members.last()), 1 << 20, quint32(100 + i));
    }
    if (!runTool(bsdtarPath,
                 QStringList{"-cf", at("big.zip"), "--format", "zip", "--options",
                             "zip:compression=store"} +
                     members,
                 at("big")))
        fail("bsdtar could not make the 300 MB zip");
    QDir(at("big")).removeRecursively();
    // The 100 MB pack: four WADs, a patch and a text, deflated as downloads are.
    QDir().mkpath(at("pack"));
    QStringList packMembers;
    for (int i = 0; i < 4; ++i) {
        packMembers << QStringLiteral("btsx/btsx_e1%1.wad").arg(QChar(u'a' + i));
        QDir().mkpath(at("pack/btsx"));
        writeLevelData(at("pack/" + packMembers.last()), 25 << 20, quint32(1000 + i));
    }
    QFile patch(at("pack/btsx/btsx_e1.deh"));
    patch.open(QIODevice::WriteOnly);
    patch.write("Patch File for DeHackEd v3.0\n");
    patch.close();
    packMembers << "btsx/btsx_e1.deh";
    if (!runTool(bsdtarPath,
                 QStringList{"-cf", at("levels/btsx_e1.zip"), "--format", "zip"} + packMembers,
                 at("pack")))
        fail("bsdtar could not make the 100 MB zip");
    // The same files as plain files, for the run from plain files.
    for (const QString& m : packMembers)
        QFile::copy(at("pack/" + m), at("levels/") + QFileInfo(m).fileName());
    QDir(at("pack")).removeRecursively();
}

const QString kFreedoom2 = QStringLiteral("/usr/share/games/doom/freedoom2.wad");
const QStringList kMapWads = {"maps/part1.wad", "maps/part2.wad", "maps/part3.wad",
                              "maps/part4.wad"};

QByteArray le32(qint64 value) {
    const qint32 v = qint32(value);
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

// A WAD of 25 MB: Freedoom's 32 maps, a UMAPINFO naming them, and lumps of music and pictures
// (bytes that do not compress) making up the rest, as a megawad holds them.
QByteArray mapWad(const QByteArray& freedoom, quint32 seed) {
    const WadDirectoryRead dir = readWad(freedoom);
    QList<std::pair<QByteArray, QByteArray>> lumps;
    QByteArray umapinfo;
    for (const MapEntry& m : findMaps(dir.lumps)) {
        umapinfo += "map " + m.marker + " { levelname = \"Part " + m.marker + "\" }\n";
        const MapLumps& at = m.lumps;
        const qsizetype last = std::max({at.things, at.linedefs, at.sidedefs, at.vertexes,
                                         at.sectors, at.nodes, at.behavior, at.textmap});
        for (qsizetype i = at.marker; i <= last; ++i) {
            const Lump& l = dir.lumps[size_t(i)];
            lumps.append({l.name, freedoom.mid(l.offset, l.size)});
        }
    }
    lumps.append({"UMAPINFO", umapinfo});
    QRandomGenerator random(seed);
    qint64 total = 0;
    for (const auto& l : lumps) total += l.second.size();
    for (int i = 0; total < (25 << 20); ++i) {
        QByteArray music(512 << 10, '\0');
        random.fillRange(reinterpret_cast<quint32*>(music.data()), music.size() / 8);
        lumps.append({QByteArray("D_M") + QByteArray::number(i), music});
        total += music.size();
    }
    QByteArray data, directory;
    for (const auto& [name, bytes] : lumps) {
        directory +=
            le32(12 + data.size()) + le32(bytes.size()) + name.leftJustified(8, '\0', true);
        data += bytes;
    }
    return "PWAD" + le32(lumps.size()) + le32(12 + data.size()) + data + directory;
}

void makeMapPack() {
    QFile source(kFreedoom2);
    if (!source.open(QIODevice::ReadOnly))
        fail("Freedoom's freedoom2.wad is missing (Debian package freedoom)");
    const QByteArray freedoom = source.readAll();
    QDir().mkpath(at("mapsrc/maps"));
    for (int i = 0; i < kMapWads.size(); ++i) {
        QFile f(at("mapsrc/" + kMapWads[i]));
        if (!f.open(QIODevice::WriteOnly) || f.write(mapWad(freedoom, quint32(500 + i))) < 0)
            fail("a map WAD could not be written");
    }
    if (!runTool(bsdtarPath, QStringList{"-cf", at("maps.zip"), "--format", "zip"} + kMapWads,
                 at("mapsrc")))
        fail("bsdtar could not make the zip of maps");
    QDir(at("mapsrc")).removeRecursively();
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The level list shows the folder: read, filtered by the patterns, sorted.
void listFolder(benchmark::State& state, const QString& folder) {
    FileList list;
    list.setPattern(kLevelPatterns);
    for (auto _ : state) {
        if (!list.setPath(folder)) state.SkipWithError("folder not read");
        benchmark::DoNotOptimize(list.count());
    }
}
void ListWadFolder(benchmark::State& state) { listFolder(state, at("wads")); }
void ListArchiveFolder(benchmark::State& state) { listFolder(state, at("archives")); }

void PackContents(benchmark::State& state) {
    for (auto _ : state) {
        const PackListing listing = listPack(at("big.zip"));
        if (listing.members.size() != 300) state.SkipWithError("listing failed");
    }
}

void BsdtarList(benchmark::State& state) {
    for (auto _ : state) {
        ChildProcess c = ChildProcess::start({bsdtarPath, "-tf", at("big.zip")}, work->path(), {});
        c.reap(false);
        if (c.status != 0) state.SkipWithError("bsdtar failed");
    }
}

void FirstRunUnpack(benchmark::State& state) {
    for (auto _ : state) {
        const QString cache = at("cache-first");
        const auto start = std::chrono::steady_clock::now();
        const CachedPack pack = unpackedPack(at("levels/btsx_e1.zip"), cache);
        state.SetIterationTime(seconds(start));
        if (!pack.error.isEmpty()) state.SkipWithError("unpacking failed");
        QDir(cache).removeRecursively();
    }
}

void BsdtarExtract(benchmark::State& state) {
    for (auto _ : state) {
        const QString folder = at("bsdtar-out");
        QDir().mkpath(folder);
        const auto start = std::chrono::steady_clock::now();
        ChildProcess c =
            ChildProcess::start({bsdtarPath, "-xf", at("levels/btsx_e1.zip")}, folder, {});
        c.reap(false);
        state.SetIterationTime(seconds(start));
        if (c.status != 0) state.SkipWithError("bsdtar failed");
        QDir(folder).removeRecursively();
    }
}

// Choosing the zip the first time: its maps listed and their needs checked, read from it.
void MapsFromArchive(benchmark::State& state) {
    const QString cache = at("cache-maps");
    for (auto _ : state) {
        QDir(cache + "-maps").removeRecursively();
        const auto start = std::chrono::steady_clock::now();
        QString error;
        const QStringList files = packMapFiles(at("maps.zip"), cache, false, &error);
        const MapList list = listMaps({}, files);
        benchmark::DoNotOptimize(deepNeeds(files));
        state.SetIterationTime(seconds(start));
        if (list.maps.size() != 32 || files.size() != 4) state.SkipWithError("maps not listed");
    }
}

void BsdtarWadsToNull(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ChildProcess c = ChildProcess::start(
            QStringList{bsdtarPath, "-xOf", at("maps.zip")} + kMapWads, work->path(), {});
        c.reap(false);
        state.SetIterationTime(seconds(start));
        if (c.status != 0) state.SkipWithError("bsdtar failed");
    }
}

// One run: the run's files (packs found in the cache), its WAD list and patches joined, the
// game started; with readFiles, the game reads its WADs as an engine does at its start.
void runOnce(const QStringList& chosen, bool readFiles) {
    const PackReader crispy{"crispy-doom", 0, {}};
    const RunFiles files = preparedRunFiles(at("levels"), chosen, crispy, at("cache-second"));
    const LevelSelection levels{at("levels"), chosen};
    const QString line = wadList(levels, {}, u'/') + packWadEntries(files) + patchSwitch(files) +
                         " -skill 1 -warp 1  -turbo 100";
    QStringList argv{readFiles ? QStringLiteral("/bin/cat") : QStringLiteral("/bin/true")};
    for (const QString& name : chosen)
        if (name.endsWith(".wad")) argv << at("levels/" + name);
    argv << files.wads;
    ChildProcess c = ChildProcess::start(argv, work->path(), {});
    c.reap(false);
    benchmark::DoNotOptimize(line);
}

const QStringList kPlainWads = {"btsx_e1a.wad", "btsx_e1b.wad", "btsx_e1c.wad", "btsx_e1d.wad",
                                "btsx_e1.deh"};
const QStringList kPack = {"btsx_e1.zip"};

// The run from the pack and the run from plain files in turns, so that whatever else the
// machine does falls on both alike; the medians of each are kept for the ratio.
Samples packRuns[2], plainRuns[2];

void secondRunSideBySide(benchmark::State& state, bool readFiles) {
    // Unpacked once, before the rounds, and on the disk as a first run long ago left it: the
    // pages just written would otherwise still be on their way out while the game reads them.
    runOnce(kPack, readFiles);
    ::sync();
    Samples& pack = packRuns[readFiles];
    Samples& plain = plainRuns[readFiles];
    bool packFirst = true;
    for (auto _ : state) {
        // Each goes first in every other pair.
        for (int turn = 0; turn < 2; ++turn) {
            const bool fromPack = (turn == 0) == packFirst;
            const auto start = std::chrono::steady_clock::now();
            runOnce(fromPack ? kPack : kPlainWads, readFiles);
            (fromPack ? pack : plain).values.push_back(seconds(start));
        }
        packFirst = !packFirst;
    }
    state.counters["pack_ms"] = pack.median() * 1000;
    state.counters["plain_ms"] = plain.median() * 1000;
}
void SecondRunAgainstPlainFiles(benchmark::State& state) { secondRunSideBySide(state, true); }
void SecondRunAgainstPlainFilesToStart(benchmark::State& state) {
    secondRunSideBySide(state, false);
}

// The cache's own part of a second run: the pack found and its files named.
void SecondRunFilesOnly(benchmark::State& state) {
    const QString cache = at("cache-second");
    const PackReader crispy{"crispy-doom", 0, {}};
    for (auto _ : state) {
        const RunFiles files = preparedRunFiles(at("levels"), {"btsx_e1.zip"}, crispy, cache);
        if (files.wads.size() != 4) state.SkipWithError("the pack was not found");
    }
}

void printRatio(const RatioReporter& r, const char* what, const char* of, const char* to,
                double goal) {
    const double ratio = r.ratio(of, to);
    std::printf("%-58s %6.3f (goal <= %.2f: %s)\n", what, ratio, goal,
                ratio > 0 && ratio <= goal ? "met" : "NOT met");
}

}  // namespace

BENCHMARK(ListWadFolder)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ListArchiveFolder)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PackContents)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BsdtarList)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FirstRunUnpack)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BsdtarExtract)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(MapsFromArchive)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BsdtarWadsToNull)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(SecondRunFilesOnly)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(SecondRunAgainstPlainFiles)->Iterations(200);
BENCHMARK(SecondRunAgainstPlainFilesToStart)->Iterations(400);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bsdtarPath = QStandardPaths::findExecutable("bsdtar");
    if (bsdtarPath.isEmpty()) fail("bsdtar is not installed (Debian package libarchive-tools)");
    QTemporaryDir dir;
    if (!dir.isValid()) fail("no temporary folder");
    work = &dir;
    std::printf("Making the files in %s\n", qPrintable(dir.path()));
    std::fflush(stdout);
    makeFiles();
    makeMapPack();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatio(reporter, "2,000 archives listed against 2,000 WADs", "ListArchiveFolder",
               "ListWadFolder", 1.2);
    printRatio(reporter, "contents of a 300 MB zip against bsdtar -tf", "PackContents",
               "BsdtarList", 2.0);
    printRatio(reporter, "first run from a 100 MB zip against bsdtar -xf", "FirstRunUnpack",
               "BsdtarExtract", 1.2);
    printRatio(reporter, "maps of a 100 MB zip against bsdtar -xOf of its WADs", "MapsFromArchive",
               "BsdtarWadsToNull", 2.0);
    const double second =
        plainRuns[1].median() > 0 ? packRuns[1].median() / plainRuns[1].median() : 0;
    std::printf("%-58s %6.3f (goal <= 1.05: %s; medians %.2f ms / %.2f ms, %zu pairs)\n",
                "second run from it against plain files (game reads them)", second,
                second > 0 && second <= 1.05 ? "met" : "NOT met", packRuns[1].median() * 1000,
                plainRuns[1].median() * 1000, packRuns[1].values.size());
    const double toStart =
        plainRuns[0].median() > 0 ? packRuns[0].median() / plainRuns[0].median() : 0;
    std::printf("%-58s %6.3f (medians %.3f ms / %.3f ms, %zu pairs)\n",
                "the same, up to the game's start only", toStart, packRuns[0].median() * 1000,
                plainRuns[0].median() * 1000, packRuns[0].values.size());
    return 0;
}
