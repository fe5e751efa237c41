// What one settings read costs next to loading the file's bytes: a read goes to the file every
// time, so it should cost little more than the load itself (at most three times as much).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ratio_reporter.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {

const char* const kGames[] = {"doom", "doom2", "heretic", "hexen", "duke3d", "blood", "sw"};

// The seven game sections with their four keys, and 200 keys besides: four in StartUp and the
// rest spread over the game sections, the way other tools and older versions leave them.
QByteArray settingsOfSevenGames() {
    QByteArray out = "[StartUp]\r\nDefaultGame=doom2\r\n";
    int others = 0;
    for (; others < 4; ++others)
        out += "startup" + QByteArray::number(others) + "=value " + QByteArray::number(others) +
               "\r\n";
    for (const char* game : kGames) {
        const QByteArray upper = QByteArray(game).toUpper();
        out += "[" + QByteArray(game) + "]\r\n";
        for (int i = 0; i < 28; ++i, ++others)
            out += "setting" + QByteArray::number(i) + "=C:\\TOOLS\\" + upper + "\\" +
                   QByteArray::number(others) + ".CFG\r\n";
        out += "nameofexe=C:\\" + upper + "\\" + upper + ".EXE\r\n";
        out += "dirofexe=C:\\" + upper + "\r\n";
        out += "driveofexe=C:\\\r\n";
        out += "diroflevels=C:\\" + upper + "\\LEVELS\\\r\n";
    }
    if (others != 200) std::abort();
    return out;
}

struct SettingsFile {
    SettingsFile() {
        if (!dir.isValid()) std::abort();
        path = settingsFilePath(dir.path(), QLatin1Char('/'));
        QFile out(path);
        const QByteArray content = settingsOfSevenGames();
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) std::abort();
    }
    QTemporaryDir dir;
    QString path;
};

SettingsFile& settingsFile() {
    static SettingsFile file;
    return file;
}

// The last key of the last game section: the read passes everything before it.
void BM_ReadSetting(benchmark::State& run) {
    LauncherState state;
    state.inifile = settingsFile().path;
    for (auto _ : run) {
        QString value = ReadSetting(state.inifile, state.inibuf, "sw", "diroflevels", "");
        benchmark::DoNotOptimize(value);
    }
    if (ReadSetting(state.inifile, state.inibuf, "sw", "diroflevels", "") != "C:\\SW\\LEVELS\\")
        run.SkipWithError("the setting did not read back");
}
BENCHMARK(BM_ReadSetting);

void BM_ReadFileBytes(benchmark::State& run) {
    const QString path = settingsFile().path;
    for (auto _ : run) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) run.SkipWithError("cannot open the file");
        QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadFileBytes);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto read = reporter.nanoseconds.find("BM_ReadSetting");
    const auto bytes = reporter.nanoseconds.find("BM_ReadFileBytes");
    if (read != reporter.nanoseconds.end() && bytes != reporter.nanoseconds.end() &&
        bytes->second > 0) {
        const double ratio = read->second / bytes->second;
        std::printf("ReadSetting %.0f ns, file bytes %.0f ns: %.2f times (goal: at most 3)\n",
                    read->second, bytes->second, ratio);
    }
    benchmark::Shutdown();
    return 0;
}
