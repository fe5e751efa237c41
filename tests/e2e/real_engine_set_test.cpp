// crispy-doom with Freedoom, started by the built launcher from a play set (tarvolin --set, as
// its desktop shortcut runs it): the engine's command line is the window's line for the set's
// choice byte for byte, and it opens the set's WADs (one of them unpacked from a zip pack) and
// its patch in the set's order.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

#include "launch/planned_start.h"
#include "packs/pack_fixture.h"
#include "platform/command_line.h"
#include "sets/play_set_store.h"
#include "sets/set_run.h"
#include "support/process_guards.h"
#include "support/real_engine.h"

namespace {

const QString kIwad = QStringLiteral("/usr/share/games/doom/freedoom2.wad");

// The running crispy-doom whose command line mentions the text.
qint64 engineMentioning(const QString& text) {
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        bool numeric = false;
        const qint64 n = pid.toLongLong(&numeric);
        if (!numeric) continue;
        if (!QFile::symLinkTarget("/proc/" + pid + "/exe").contains("crispy-doom")) continue;
        QFile cmd("/proc/" + pid + "/cmdline");
        if (cmd.open(QIODevice::ReadOnly) && cmd.readAll().contains(text.toUtf8())) return n;
    }
    return 0;
}

// The process's arguments, as the system handed them over.
QStringList argumentsOf(qint64 pid) {
    QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmd.open(QIODevice::ReadOnly)) return {};
    QStringList args;
    for (const QByteArray& a : cmd.readAll().split('\0')) args << QString::fromUtf8(a);
    if (!args.isEmpty() && args.back().isEmpty()) args.removeLast();
    return args;
}

// The files the process holds open, by the number of their descriptor: the order it opened
// those it still holds.
QStringList openFiles(qint64 pid) {
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    QList<int> numbers;
    for (const QString& fd : QDir(fds).entryList(QDir::Files | QDir::System)) numbers << fd.toInt();
    std::sort(numbers.begin(), numbers.end());
    QStringList files;
    for (int fd : numbers) files << QFile::symLinkTarget(fds + '/' + QString::number(fd));
    return files;
}

// The files of the list among those given, in the list's order.
QStringList among(const QStringList& list, const QStringList& wanted) {
    QStringList kept;
    for (const QString& f : list)
        if (wanted.contains(f) && !kept.contains(f)) kept << f;
    return kept;
}

// The files the process opened, in order, from strace's lines
// "PID openat(AT_FDCWD, "path", ...) = fd".
QStringList openedInTrace(const QString& traceFile, qint64 pid) {
    QFile f(traceFile);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList opened;
    const QByteArray mark = QByteArray::number(pid) + ' ';
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.startsWith(mark)) continue;
        const qsizetype call = line.indexOf("openat(");
        if (call < 0 || line.contains("= -1")) continue;
        const qsizetype from = line.indexOf('"', call);
        const qsizetype to = line.indexOf('"', from + 1);
        if (from > 0 && to > from) opened << QString::fromUtf8(line.mid(from + 1, to - from - 1));
    }
    return opened;
}

class RealEngineSetTest : public ::testing::Test {
  protected:
    RealEngine engine;  // the virtual display
    QTemporaryDir root;
    QString crispy, programDir, levels;

    void SetUp() override {
        if (!engine.missing().isEmpty()) GTEST_SKIP() << engine.missing().toStdString();
        crispy = QStandardPaths::findExecutable("crispy-doom", {"/usr/games", "/usr/bin"});
        if (crispy.isEmpty()) GTEST_SKIP() << "crispy-doom is not installed";
        if (!haveTool("bsdtar")) GTEST_SKIP() << "bsdtar is not installed";
        ASSERT_TRUE(root.isValid());
        programDir = root.filePath("launcher");
        levels = root.filePath("my levels");
        for (const QString& d : {programDir, levels, root.filePath("src")})
            ASSERT_TRUE(QDir().mkpath(d));
        ASSERT_TRUE(QFile::copy(TARVOLIN_PATH, programDir + "/tarvolin"));
        // The WAD list's message box would wait for a user.
        writeBytes(programDir + "/TARVOLIN.INI", "[Options]\r\nshowwadlist=0\r\n");
    }

    void TearDown() override { RealEngine::stopEngines(root.path()); }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The launcher draws offscreen (the X keyboard library trips the sanitizer's strict
        // string checks); the engine it starts opens its window on the virtual display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        env.insert("SDL_AUDIODRIVER", "dummy");
        env.insert("HOME", root.path());                       // the engine's configuration
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));  // the unpacked pack
        env.insert("XDG_CONFIG_HOME", root.filePath("config"));
        return env;
    }
};

TEST_F(RealEngineSetTest, TheEngineGetsTheWindowsLineAndOpensTheSetsFilesInItsOrder) {
    for (const char* wad : {"second.wad", "first.wad"})
        RealEngine::writeEmptyPwad(levels + '/' + wad);
    RealEngine::writeEmptyPwad(root.filePath("src/pack.wad"));
    ASSERT_TRUE(runTool(root.filePath("src"), "bsdtar",
                        {"-cf", levels + "/pack.zip", "--format", "zip", "pack.wad"}));
    writeBytes(levels + "/fix.deh", kPatchText);

    PlaySet set;
    set.name = QStringLiteral("Crispy \"pack\" 100%");
    set.game = "doom2";
    set.program = crispy;
    set.programFolder = QFileInfo(crispy).path();
    set.programDrive = "/";
    set.dataFile = kIwad;
    set.levelFolder = levels;
    // The user's order: the second WAD before the first, then the pack and the patch.
    set.files = {{"second.wad", true}, {"first.wad", true}, {"pack.zip", true}, {"fix.deh", true}};
    set.skill = "4";
    set.warp = "8";
    set.map = "MAP08";
    ASSERT_TRUE(PlaySetStore(programDir).save(set, PlaySetStore::Mode::New).ok);
    // The line planned here puts the pack where the launcher unpacks it.
    const EnvironmentGuard cache("XDG_CACHE_HOME", QFile::encodeName(root.filePath("cache")));
    LauncherState base;
    base.inifile = programDir + "/TARVOLIN.INI";
    const SetRunInput in = setRunInput(*PlaySetStore(programDir).find(set.name), base);
    const QString windowLine = plannedStartLine(in.selection, in.state);

    // Traced when strace is there: every file the engine opens, in order, the patch among them
    // (the engine reads a patch and closes it again).
    const QString strace = QStandardPaths::findExecutable("strace");
    const QString trace = root.filePath("opened.trace");
    QStringList command = {programDir + "/tarvolin", "--set", set.name};
    if (!strace.isEmpty())
        command = QStringList{strace, "-f", "-qq", "-e", "trace=openat", "-o", trace} + command;
    QProcessEnvironment env = environment();
    // The leak check of a sanitized build can not run under a tracer; everything else can.
    if (!strace.isEmpty())
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    QProcess launcher;
    launcher.setProcessEnvironment(env);
    launcher.setStandardOutputFile(root.filePath("engine output.txt"));
    launcher.start(command.front(), command.mid(1));
    ASSERT_TRUE(launcher.waitForStarted());

    // The engine holds its WADs open while it runs: wait until the pack's is among them.
    qint64 pid = 0;
    QStringList open;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        if (!pid) pid = engineMentioning(levels);
        if (pid) {
            open = openFiles(pid);
            if (std::any_of(open.begin(), open.end(),
                            [](const QString& f) { return f.endsWith("/pack.wad"); }))
                break;
        }
        QThread::msleep(100);
    }
    if (!pid) {
        launcher.kill();
        launcher.waitForFinished();
    }
    ASSERT_NE(pid, 0) << "crispy-doom did not start: "
                      << launcher.readAllStandardError().toStdString();
    const QString packWad = [&] {
        for (const QString& f : open)
            if (f.endsWith("/pack.wad")) return f;
        return QString();
    }();
    ASSERT_FALSE(packWad.isEmpty()) << open.join('\n').toStdString();
    EXPECT_TRUE(packWad.startsWith(root.filePath("cache/tarvolin/packs/")))
        << packWad.toStdString();

    // The window's line for the same choice, byte for byte, is what the engine was given.
    const QString programText = set.program + u' ';
    ASSERT_TRUE(windowLine.startsWith(programText)) << windowLine.toStdString();
    EXPECT_EQ(argumentsOf(pid).mid(1), splitCommandLine(windowLine.mid(programText.size())));

    const QStringList wads = {kIwad, levels + "/second.wad", levels + "/first.wad", packWad};
    EXPECT_EQ(among(open, wads), wads) << open.join('\n').toStdString();

    RealEngine::stopEngines(root.path());
    EXPECT_TRUE(launcher.waitForFinished(30000));
    EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    if (strace.isEmpty()) return;
    // The engine's own opens (not the launcher's, which unpacked the pack): it reads the patch
    // first (and closes it again), then opens the WADs in the set's order.
    const QStringList opened = openedInTrace(trace, pid);
    const QStringList ours = {levels + "/fix.deh", levels + "/second.wad", levels + "/first.wad",
                              packWad};
    EXPECT_EQ(among(opened, ours), ours) << opened.join('\n').toStdString();
}

}  // namespace
