// Start-up of the whole launcher process on a real X server (Xvfb), each figure side by side
// with a floor program kept beside this file, in interleaved pairs within one run:
//   - exec to the main window mapped, against a main window with a four-tab control;
//   - the same on a first start: each program with a new home folder of its own, nothing kept
//     from an earlier start (no splash picture, no font configuration cache of the user's);
//   - the pass-through (a level file on the command line): exec to the game started, against
//     a Qt program that only starts the game;
//   - instructions from exec to idle after the first paint (callgrind), same floor window,
//     warm and on a first start;
//   - the time a folder of many files adds to start-up, against `ls -f` of that folder, at
//     two sizes to show the growth;
//   - peak memory with the window idle, same floor window;
//   - with 1,000 play sets in playsets.ini: exec to the main window mapped, against the same
//     launcher without any, and `tarvolin --set NAME` to the game started, against the
//     pass-through of a level (the menu of sets is filled when opened, so the sets file should
//     cost the window nothing; the set's start reads it once).
// The splash's deliberate wait (thirty ticks of 10 ms) is left out of the launcher's times:
// the time between the splash being mapped and unmapped is subtracted. What the launcher does
// while the splash stands is hidden from the user by the wait, and so is not counted either.
// Options: --rounds N (at least 9 is meaningful), --files N (the big folder), --quick (no
// callgrind row), --launcher PATH (another build of the launcher, to compare), --keep DIR
// (the callgrind profiles of the last round are left there, to look into).
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <optional>

#include "child_process.h"
#include "pair_stats.h"
#include "user_sets.h"
#include "window_events.h"
#include "xvfb_server.h"

namespace {

constexpr int kTimeoutMs = 60000;

struct Setup {
    QString display;
    QString launcher;     // a copy in a program folder of its own, with its settings file
    QString emptyFolder;  // where the window starts without any files around
    QString stampFile;    // the started game writes its first moment here
    QString level;        // the file handed over
    QString home;         // a new home folder for a first start; empty: the user's own
};

QStringList environmentFor(const Setup& s) {
    QStringList env = {"DISPLAY=" + s.display, "STAMP_FILE=" + s.stampFile};
    if (!s.home.isEmpty())
        env << "HOME=" + s.home << "XDG_CONFIG_HOME=" + s.home + "/.config"
            << "XDG_CACHE_HOME=" + s.home + "/.cache"
            << "XDG_DATA_HOME=" + s.home + "/.local/share"
            << "XDG_STATE_HOME=" + s.home + "/.local/state";
    return env;
}

// The setup of a first start: a home folder that has never been used, made for one run.
class FirstStart {
  public:
    FirstStart(const Setup& s, const QString& homes) : setup_(s) {
        setup_.home = QStringLiteral("%1/home%2").arg(homes).arg(++made_);
        QDir().mkpath(setup_.home);
    }
    ~FirstStart() { QDir(setup_.home).removeRecursively(); }
    FirstStart(const FirstStart&) = delete;
    FirstStart& operator=(const FirstStart&) = delete;

    const Setup& setup() const { return setup_; }

  private:
    Setup setup_;
    static inline int made_ = 0;
};

// exec to the launcher's main window (or the floor's only window) mapped, in ms, with the
// splash's own time taken out; the program is ended once idle, which gives its peak memory.
std::optional<double> windowMapped(WindowEvents& events, const Setup& s, const QStringList& argv,
                                   const QString& folder, bool splash, long* peakKib = nullptr,
                                   Samples* splashStood = nullptr) {
    events.drain();
    ChildProcess child = ChildProcess::start(argv, folder, environmentFor(s));
    std::optional<WindowEvents::Event> shown, gone;
    std::optional<double> result;
    while (const auto e = events.next(kTimeoutMs, child.pid)) {
        if (splash && !shown) {
            if (e->mapped) shown = e;
        } else if (splash && !gone) {
            if (!e->mapped && e->window == shown->window) gone = e;
        } else if (e->mapped) {
            // Up to the splash, and from the splash's end to the main window.
            const std::int64_t before = splash ? shown->at - child.startedAt : 0;
            const std::int64_t from = splash ? gone->at : child.startedAt;
            result = (before + e->at - from) / 1e6;
            if (splash && splashStood) splashStood->values.push_back((gone->at - shown->at) / 1e6);
            break;
        }
    }
    if (!result)
        std::fprintf(stderr, "%s: no window seen (splash %s, gone %s)\n", qPrintable(argv[0]),
                     shown ? "mapped" : "not mapped", gone ? "yes" : "no");
    // Shorter than the credit line's 100 ms step.
    if (peakKib) child.waitUntilIdle(50, 5000);
    child.reap(true);
    if (peakKib) *peakKib = child.peakKib;
    return result;
}

std::optional<long long> readStamp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    bool ok = false;
    const long long v = f.readAll().trimmed().toLongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

// The pass-through's time in its two parts: up to the splash mapped, and from the splash's
// end to the game's first moment.
struct PassParts {
    Samples toSplash, afterSplash;
};

// exec to the game's first moment, in ms, with the splash's time taken out.
std::optional<double> gameStarted(WindowEvents& events, const Setup& s, const QStringList& argv,
                                  bool splash, PassParts* parts = nullptr) {
    QFile::remove(s.stampFile);
    events.drain();
    ChildProcess child = ChildProcess::start(argv, s.emptyFolder, environmentFor(s));
    std::int64_t splashTime = 0;
    std::optional<std::int64_t> toSplash;  // exec to the splash mapped
    if (splash) {
        const auto shown = events.next(kTimeoutMs, child.pid);
        std::optional<WindowEvents::Event> gone;
        while (shown && (gone = events.next(kTimeoutMs, child.pid)) && gone->mapped) {
        }
        if (shown && gone) {
            splashTime = gone->at - shown->at;
            toSplash = shown->at - child.startedAt;
        }
    }
    child.reap(false);
    std::optional<long long> stamp;
    for (int i = 0; i < 2000 && !(stamp = readStamp(s.stampFile)); ++i) usleep(1000);
    if (!stamp) return std::nullopt;
    const std::int64_t total = *stamp - child.startedAt - splashTime;
    if (parts && toSplash) {
        parts->toSplash.values.push_back(*toSplash / 1e6);
        parts->afterSplash.values.push_back((total - *toSplash) / 1e6);
    }
    return total / 1e6;
}

// Instructions from exec until the window has been drawn and the program waits, in millions.
std::optional<double> instructions(WindowEvents& events, const Setup& s, const QStringList& argv,
                                   bool splash, const QString& outFile) {
    QFile::remove(outFile);
    events.drain();
    QStringList under = {QStandardPaths::findExecutable("valgrind"), "--tool=callgrind",
                         "--callgrind-out-file=" + outFile};
    ChildProcess child = ChildProcess::start(under + argv, s.emptyFolder, environmentFor(s));
    int maps = 0;
    while (const auto e = events.next(kTimeoutMs * 2, child.pid))
        if (e->mapped && ++maps == (splash ? 2 : 1)) break;
    // Shorter than the credit line's 100 ms step, which would otherwise keep it from ever
    // looking idle.
    child.waitUntilIdle(40, 20000);
    child.reap(true);
    QFile f(outFile);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("totals:")) return line.mid(7).trimmed().toDouble() / 1e6;
    return std::nullopt;
}

// exec to exit of `ls -f` over the folder, in ms.
double listFolder(const Setup& s, const QString& folder) {
    ChildProcess child =
        ChildProcess::start({"/bin/ls", "-f", folder}, s.emptyFolder, environmentFor(s));
    child.reap(false);
    return (monotonicNs() - child.startedAt) / 1e6;
}

void makeFiles(const QString& folder, int count) {
    QDir().mkpath(folder);
    // Mostly levels and other data, some text files and programs, as in a big level archive.
    const char* kinds[] = {".wad", ".dat", ".txt", ".wad", ".map", ".exe", ".dat", ".zip"};
    for (int i = 0; i < count; ++i) {
        QFile f(
            QStringLiteral("%1/level%2%3").arg(folder).arg(i, 6, 10, QChar('0')).arg(kinds[i % 8]));
        f.open(QIODevice::WriteOnly);
    }
}

// The set a start from the command line starts: the stamping game with the level.
void startsTheLevel(PlaySet& set, const Setup& s) {
    set.program = QStringLiteral(STAMP_GAME_PATH);
    set.programFolder = QFileInfo(s.level).path();
    set.dataFile.clear();
    set.levelFolder = QFileInfo(s.level).path();
    set.files = {{QFileInfo(s.level).fileName(), true}};
}

void add(Samples& to, std::optional<double> v) {
    if (v) to.values.push_back(*v);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = 9;
    int files = 100000;
    bool quick = false;
    const char* launcherPath = TARVOLIN_PATH;
    QString keep;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--files") && i + 1 < argc)
            files = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--quick"))
            quick = true;
        else if (!std::strcmp(argv[i], "--launcher") && i + 1 < argc)
            launcherPath = argv[++i];
        else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc)
            keep = QString::fromLocal8Bit(argv[++i]);
    }

    XvfbServer x;
    if (x.display().isEmpty()) {
        std::printf("Xvfb did not come up: nothing measured\n");
        return 1;
    }
    WindowEvents events(x.display());
    if (!events.ok()) return 1;

    QTemporaryDir work;
    Setup s;
    s.display = x.display();
    s.emptyFolder = work.filePath("empty");
    s.stampFile = work.filePath("stamp");
    s.level = work.filePath("e1.wad");
    QDir().mkpath(s.emptyFolder);
    QDir().mkpath(work.filePath("program"));
    s.launcher = work.filePath("program/tarvolin");
    QFile::copy(launcherPath, s.launcher);
    QFile ini(work.filePath("program/TARVOLIN.INI"));
    ini.open(QIODevice::WriteOnly);
    // The WAD list is not shown before a run (a set's run would wait for its box).
    const QByteArray settings =
        "[StartUp]\r\nDefaultGame=doom2\r\n[doom2]\r\nnameofexe=" STAMP_GAME_PATH "\r\ndirofexe=" +
        work.path().toLocal8Bit() + "\r\ndriveofexe=/\r\n[Options]\r\nshowwadlist=0\r\n";
    ini.write(settings);
    ini.close();
    QFile(s.level).open(QIODevice::WriteOnly);
    // The same launcher and settings beside 1,000 play sets; the set started keeps no saves
    // apart there (the look-up and the run alone), and in a second copy it does: the stamping
    // game has no save-folder switch, so its saves are moved into the game's folder.
    const QString startedSet = QStringLiteral("Pack number 500 at MAP08");
    const QByteArray sets = userSetsFile(1000, [&](PlaySet& set) {
        if (set.name == startedSet) startsTheLevel(set, s);
    });
    for (const auto& [folder, extra] :
         {std::pair{"program-sets", "keepsavesapart=0\r\n"}, std::pair{"program-moves", ""}}) {
        QDir().mkpath(work.filePath(folder));
        QFile::copy(launcherPath, work.filePath(folder + QStringLiteral("/tarvolin")));
        for (const auto& [name, content] :
             {std::pair{QStringLiteral("TARVOLIN.INI"), settings + extra},
              std::pair{QStringLiteral("playsets.ini"), sets}}) {
            QFile f(work.filePath(folder + (u'/' + name)));
            f.open(QIODevice::WriteOnly);
            f.write(content);
        }
    }
    const QString setsLauncher = work.filePath("program-sets/tarvolin");
    const QString big = work.filePath("big"), half = work.filePath("half");
    makeFiles(big, files);
    makeFiles(half, files / 2);

    const QStringList launcher = {s.launcher};
    const QStringList bare = {BARE_WINDOW_PATH};
    const QStringList passThrough = {s.launcher, s.level};
    const QStringList floorStart = {FLOOR_START_PATH, STAMP_GAME_PATH, "-file", s.level};
    const QStringList withSets = {setsLauncher};
    const QStringList setStart = {setsLauncher, "--set", startedSet};
    const QStringList setMoved = {work.filePath("program-moves/tarvolin"), "--set", startedSet};

    // Warm the caches (fonts, libraries, the folders, the launcher's splash picture in the
    // user's cache folder, as after its first start) before anything counts. The cache folder
    // is the user's own: another one would leave the font configuration without its cache.
    windowMapped(events, s, launcher, big, true);
    windowMapped(events, s, bare, s.emptyFolder, false);
    listFolder(s, big);

    Samples window, bareWindow, pass, floor, inBig, inHalf, inEmpty, ls, lsHalf, peak, barePeak;
    Samples ir, bareIr, firstWindow, firstBare, firstIr, firstBareIr, stood, firstStood;
    Samples windowWithSets, setStarted, setWithMove;
    PassParts passParts;
    const QString homes = work.filePath("homes");
    for (int r = 0; r < rounds; ++r) {
        long kib = 0;
        add(window, windowMapped(events, s, launcher, s.emptyFolder, true, &kib, &stood));
        peak.values.push_back(kib / 1024.0);
        add(bareWindow, windowMapped(events, s, bare, s.emptyFolder, false, &kib));
        barePeak.values.push_back(kib / 1024.0);
        add(pass, gameStarted(events, s, passThrough, true, &passParts));
        add(floor, gameStarted(events, s, floorStart, false));
        add(windowWithSets, windowMapped(events, s, withSets, s.emptyFolder, true));
        add(setStarted, gameStarted(events, s, setStart, true));
        add(setWithMove, gameStarted(events, s, setMoved, true));
        add(inBig, windowMapped(events, s, launcher, big, true));
        add(inHalf, windowMapped(events, s, launcher, half, true));
        add(inEmpty, windowMapped(events, s, launcher, s.emptyFolder, true));
        ls.values.push_back(listFolder(s, big));
        lsHalf.values.push_back(listFolder(s, half));
        add(firstWindow, windowMapped(events, FirstStart(s, homes).setup(), launcher, s.emptyFolder,
                                      true, nullptr, &firstStood));
        add(firstBare,
            windowMapped(events, FirstStart(s, homes).setup(), bare, s.emptyFolder, false));
        if (!quick) {
            const QDir profiles(keep.isEmpty() ? work.path() : keep);
            add(ir, instructions(events, s, launcher, true, profiles.filePath("cg.launcher")));
            add(bareIr, instructions(events, s, bare, false, profiles.filePath("cg.bare")));
            add(firstIr, instructions(events, FirstStart(s, homes).setup(), launcher, true,
                                      profiles.filePath("cg.first.launcher")));
            add(firstBareIr, instructions(events, FirstStart(s, homes).setup(), bare, false,
                                          profiles.filePath("cg.first.bare")));
        }
    }

    // The time the folder adds: each round's start in the folder less its start in an empty one.
    Samples added, addedHalf;
    for (size_t i = 0; i < inBig.values.size() && i < inEmpty.values.size(); ++i)
        added.values.push_back(inBig.values[i] - inEmpty.values[i]);
    for (size_t i = 0; i < inHalf.values.size() && i < inEmpty.values.size(); ++i)
        addedHalf.values.push_back(inHalf.values[i] - inEmpty.values[i]);

    std::printf("Whole process on Xvfb %s, %d rounds, floors measured in the same rounds\n",
                qPrintable(s.display), rounds);
    printRow("exec -> main window mapped", "ms", window, bareWindow, 1.1);
    printRow("first start: exec -> main window mapped", "ms", firstWindow, firstBare, 1.1);
    // Work done while the splash stands is left out above only as long as it does not hold up
    // the splash's ticks: what does shows here.
    std::printf("%-44s warm: median %.2f ms; first start: median %.2f ms (thirty ticks: 300 ms)\n",
                "  the splash stood, mapped to unmapped", stood.median(), firstStood.median());
    printRow("pass-through: exec -> game started", "ms", pass, floor, 1.3);
    std::printf(
        "%-44s to the splash mapped: median %.2f ms; from its end to the game: median "
        "%.2f ms\n",
        "  the pass-through's two parts", passParts.toSplash.median(),
        passParts.afterSplash.median());
    if (!quick) {
        printRow("instructions exec -> idle after first paint", "M", ir, bareIr, 1.4);
        printRow("first start: instructions exec -> idle", "M", firstIr, firstBareIr, 1.4);
    }
    char what[80];
    std::snprintf(what, sizeof what, "added by a folder of %d files (vs ls -f)", files);
    printRow(what, "ms", added, ls, 2.0);
    std::snprintf(what, sizeof what, "added by a folder of %d files (vs ls -f)", files / 2);
    printRow(what, "ms", addedHalf, lsHalf, 2.0);
    std::printf("%-44s %.2f (linear: 2.0)\n", "growth, added time of the full over the half",
                addedHalf.median() > 0 ? added.median() / addedHalf.median() : 0);
    printRow("peak memory, idle window", "MiB", peak, barePeak, 1.2);
    // Against the launcher itself, measured in the same rounds.
    printRow("1,000 play sets: exec -> window mapped (vs none)", "ms", windowWithSets, window,
             1.05);
    printRow("--set NAME, 1,000 sets: exec -> game (vs level)", "ms", setStarted, pass, 1.1);
    std::printf(
        "%-44s median %.2f ms, %+.2f ms over the set without (the check of the set's "
        "folder, the lock, the journal and the move in)\n",
        "  the same set, its saves moved in", setWithMove.median(),
        setWithMove.median() - setStarted.median());
    return 0;
}
