// Listing a level folder of 20,000 files in the level list, against the obvious Qt way of
// doing it (QDir::entryList with the same patterns, a QListWidget filled with the result).
// Both read, filter, sort and show the folder on each iteration; the last line of the output
// gives how many times faster the level list is.
#include <benchmark/benchmark.h>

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

#include "platform/file_list.h"
#include "ratio_reporter.h"

namespace {
constexpr int kFiles = 20000;
const char* const kPatterns = "*.wad;*.map;*.game";

QTemporaryDir* folder = nullptr;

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

BENCHMARK(LevelList)->Unit(benchmark::kMillisecond);
BENCHMARK(EntryListAndListWidget)->Unit(benchmark::kMillisecond);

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
    return 0;
}
