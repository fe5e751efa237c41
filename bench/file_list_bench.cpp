// Listing a level folder of 20,000 files in the level list, against the obvious Qt way of
// doing it (QDir::entryList with the same patterns, a QListWidget filled with the result).
// Both read, filter, sort and show the folder on each iteration. Then a whole refresh of the
// level tab (the folder list and the two file lists that follow it) against one bare pass over
// the folder's entries, what `ls -f` does. The last lines of the output give the ratios.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "bench_host.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "ratio_reporter.h"

namespace {
constexpr int kFiles = 20000;
const char* const kPatterns = "*.wad;*.map;*.game";

QTemporaryDir* folder = nullptr;
constexpr int kSubFolders = 200;

// Mostly level files in mixed case, some other files of a level pack, a few hidden ones.
void fillFolder(const QString& path) {
    std::mt19937 random(20000);
    const char* const kinds[] = {".wad",  ".WAD", ".Wad", ".map", ".MAP",
                                 ".game", ".txt", ".deh", ".zip", ".wad"};
    for (int i = 0; i < kFiles; ++i) {
        QString name = QStringLiteral("%1%2-%3")
                           .arg(QChar(u'a' + static_cast<char16_t>(random() % 26)))
                           .arg(random() % 100000, 5, 10, QChar(u'0'))
                           .arg(i);
        if (random() % 2) name[0] = name[0].toUpper();
        if (i % 200 == 0) name.prepend(u'.');
        QFile f(path + u'/' + name + QString::fromLatin1(kinds[random() % 10]));
        if (!f.open(QIODevice::WriteOnly)) std::abort();
    }
    for (int i = 0; i < kSubFolders; ++i)
        if (!QDir(path).mkpath(QStringLiteral("episode %1").arg(i))) std::abort();
    if (!QDir(path).mkpath("empty")) std::abort();
}

// Lays the rows out and paints what is in view, as showing the list on screen does.
void show(QAbstractItemView& view) {
    view.doItemsLayout();
    view.viewport()->repaint();
}

void LevelList(benchmark::State& state) {
    FileList list;
    list.setPattern(kPatterns);
    list.resize(130, 230);
    list.show();
    for (auto _ : state) {
        if (!list.setPath(folder->path())) state.SkipWithError("folder not read");
        show(list);
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["files"] = list.count();
}

void EntryListAndListWidget(benchmark::State& state) {
    QListWidget list;
    list.resize(130, 230);
    list.show();
    const QStringList filters = QString::fromLatin1(kPatterns).split(u';');
    for (auto _ : state) {
        const QStringList names =
            QDir(folder->path()).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
        list.clear();
        list.addItems(names);
        show(list);
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["files"] = list.count();
}

// The level tab as the window wires it. Each iteration shows the big folder and then an
// empty one, since showing the folder already shown reads nothing again.
void LevelTabRefresh(benchmark::State& state) {
    BenchHost host(folder->path());
    DriveList drive;
    DirList dir;
    FileList levels, texts;
    levels.setPattern("*.wad;*.map;*.game");
    levels.setSelectionMode(QAbstractItemView::MultiSelection);
    texts.setPattern("*.txt");
    linkFolderLists(host, &drive, &dir, {&levels, &texts});
    for (QAbstractItemView* view :
         std::initializer_list<QAbstractItemView*>{&dir, &levels, &texts}) {
        view->resize(130, 230);
        view->show();
    }
    const QString empty = folder->filePath("empty");
    int listed = 0;
    for (auto _ : state) {
        if (!dir.setPath(folder->path())) state.SkipWithError("folder not read");
        for (QAbstractItemView* view :
             std::initializer_list<QAbstractItemView*>{&dir, &levels, &texts})
            show(*view);
        listed = levels.count();
        dir.setPath(empty);
    }
    state.counters["files"] = listed;
}

// The floor: one pass over the folder's entries, names only.
void BareFolderPass(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(folder->path());
    for (auto _ : state) {
        DIR* d = opendir(path.constData());
        if (!d) state.SkipWithError("folder not read");
        int n = 0;
        while (d && readdir(d)) ++n;
        if (d) closedir(d);
        benchmark::DoNotOptimize(n);
    }
}

BENCHMARK(LevelList)->Unit(benchmark::kMillisecond);
BENCHMARK(EntryListAndListWidget)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelTabRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BareFolderPass)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) return 1;
    folder = dir.get();
    fillFolder(dir->path());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double ours = reporter.nanoseconds["LevelList"] / 1e9;
    const double plain = reporter.nanoseconds["EntryListAndListWidget"] / 1e9;
    if (ours > 0 && plain > 0)
        std::printf(
            "Level list: %.1f times as fast as QDir::entryList and a QListWidget (%.2f ms "
            "against %.2f ms for %d files)\n",
            plain / ours, ours * 1e3, plain * 1e3, kFiles);
    const double refresh = reporter.nanoseconds["LevelTabRefresh"] / 1e9;
    const double bare = reporter.nanoseconds["BareFolderPass"] / 1e9;
    if (refresh > 0 && bare > 0)
        std::printf(
            "Level tab refresh: %.1f times one bare pass over the folder (%.2f ms against "
            "%.2f ms for %d files and %d folders)\n",
            refresh / bare, refresh * 1e3, bare * 1e3, kFiles, kSubFolders);
    return 0;
}
