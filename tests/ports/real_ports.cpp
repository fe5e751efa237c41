// The Build-engine ports built from the source snapshot, started with the launcher's own line
// for a table of runs, without a display; what each port made of the line is read from its
// log. Every port exits with status 0 whatever went wrong, so the log is the only witness.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "launch/planned_start.h"
#include "platform/command_line.h"
#include "shared/launcher_state.h"

namespace {
// The folder of the built ports, or the reason there is none.
struct Ports {
    QString folder;
    QString skipReason;
};

Ports builtPorts() {
    const QString dir = QStringLiteral(PORTS_DIR);
    QFile ready(dir + "/ports.txt");
    if (ready.open(QIODevice::ReadOnly)) return {QString::fromUtf8(ready.readAll()).trimmed(), {}};
    QFile skip(dir + "/skip.txt");
    if (skip.open(QIODevice::ReadOnly)) return {{}, QString::fromUtf8(skip.readAll()).trimmed()};
    return {{}, QStringLiteral("the ports were not built (run the build_ports test first)")};
}

// One run: what the user chose, and what the log must and must not hold.
struct PortRun {
    const char* name;
    const char* port;
    const char* section;
    bool map = false;
    const char* warp = "";
    const char* level = "";
    const char* skill = "";
    bool con = false;
    bool grp = false;
    const char* demo = "";  // "play" or "record"
    QStringList expected = {};
    QStringList refused = {};
    const char* madeFile = "";  // a file the port must have written (the recorded demo)
};

void PrintTo(const PortRun& run, std::ostream* os) { *os << run.name; }

// The game folder: blanks and bytes beyond ASCII in its path, so every path the line hands
// over has both. A GRP with no files in it, a CON of one comment and a map file.
QString makeGameFolder(const QTemporaryDir& root) {
    const QString folder = root.path() + QString::fromUtf8("/My Games/Dük ë");
    QDir().mkpath(folder);
    auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile f(folder + u'/' + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("ADDON.GRP", QByteArray("KenSilverman\0\0\0\0", 16));
    write("MY GAME.CON", "// nothing\n");
    write("castle.map", QByteArray(4, '\7'));
    write("second.map", QByteArray(4, '\7'));
    return folder;
}

// The state and the selection the Build-engine run reads, as the window's controls leave them.
struct Choice {
    LauncherState state;
    RunSelection in;
};

Choice choiceFor(const PortRun& run, const QString& program, const QString& folder) {
    Choice c;
    LauncherState& s = c.state;
    s.gameexe = program;
    s.gamedir = folder;
    s.gametype = QStringLiteral("duke");
    s.nameofgame = QLatin1String(run.section);
    if (run.con) s.excon = " /x" + quoteArgument(folder + "/MY GAME.CON");
    if (run.grp) s.exgrp = " /g" + quoteArgument(folder + "/ADDON.GRP");
    if (QLatin1String(run.demo) == QLatin1String("play"))
        s.demo = " -playdemo " + quoteArgument(folder + "/old demo") + " -MAXDEMO 1024 ";
    if (QLatin1String(run.demo) == QLatin1String("record"))
        s.demo = " /r" + quoteArgument(folder + "/new demo") + ".dmo ";
    c.in.boxes = {.exe = quoteArgument(program),
                  .skill = QLatin1String(run.skill),
                  .warp = QLatin1String(run.warp),
                  .level = QLatin1String(run.level),
                  .turbo = {}};
    if (run.map) c.in.levels = {.folder = folder, .names = {"castle.map", "second.map"}};
    return c;
}

// Starts the line in the game folder with no display, bounded in time, and gives back what
// the port wrote: its output and its log file.
QString runPort(const QString& line, const QString& folder, const QString& home) {
    QStringList args = splitCommandLine(line);
    const QString program = args.takeFirst();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("SDL_VIDEODRIVER", "dummy");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted(10000)) << qPrintable(program);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    QString log = QString::fromUtf8(p.readAll());
    QFile file(folder + u'/' + QFileInfo(program).fileName() + ".log");
    if (file.open(QIODevice::ReadOnly)) log += QString::fromUtf8(file.readAll());
    return log;
}

class RealPortTest : public ::testing::TestWithParam<PortRun> {};

TEST_P(RealPortTest, ThePortTakesEveryChoiceOfTheLauncherLine) {
    const Ports ports = builtPorts();
    if (ports.folder.isEmpty()) {
        GTEST_SKIP() << ports.skipReason.toStdString();
    }
    const PortRun& run = GetParam();
    const QString program = ports.folder + u'/' + QLatin1String(run.port);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << qPrintable(program);
    QTemporaryDir root;
    const QString folder = makeGameFolder(root);
    QDir().mkpath(root.path() + "/home");
    const Choice c = choiceFor(run, program, folder);
    const QString line = buildStartLine(c.in, c.state, {});
    const QString log = runPort(line, folder, root.path() + "/home");
    SCOPED_TRACE(("line: " + line + "\nlog:\n" + log).toStdString());
    for (QString text : run.expected) {
        EXPECT_TRUE(log.contains(text.replace("<folder>", folder))) << qPrintable(text);
    }
    for (const QString& text : run.refused) {
        EXPECT_FALSE(log.contains(text)) << qPrintable(text);
    }
    if (*run.madeFile) {
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + QString::fromUtf8(run.madeFile)));
    }
}

// eduke32 logs each switch it does not take; nblood stops at the first bad one.
const QStringList kEDukeRefuses{"Ignored application parameter", "Unable to load"};
const QStringList kNBloodRefuses{"Invalid argument", "Missing argument"};

INSTANTIATE_TEST_SUITE_P(
    Runs, RealPortTest,
    ::testing::Values(PortRun{.name = "eduke32_map_episode_level_skill_con_grp",
                              .port = "eduke32",
                              .section = "duke3d",
                              .map = true,
                              .warp = "1",
                              .level = "1",
                              .skill = "3",
                              .con = true,
                              .grp = true,
                              .expected = {"Application parameters:",
                                           "Using CON file <folder>/MY GAME.CON",
                                           "Compiling: <folder>/MY GAME.CON",
                                           "Loaded <folder>/ADDON.GRP", "<folder>/castle.map"},
                              .refused = kEDukeRefuses + QStringList{"second.map"}},
                      PortRun{.name = "eduke32_demo_play",
                              .port = "eduke32",
                              .section = "duke3d",
                              .skill = "2",
                              .demo = "play",
                              .expected = {"Playing demo <folder>/old demo.edm"},
                              .refused = kEDukeRefuses},
                      PortRun{.name = "eduke32_demo_record",
                              .port = "eduke32",
                              .section = "duke3d",
                              .map = true,
                              .demo = "record",
                              .expected = {"Demo record mode on."},
                              .refused = kEDukeRefuses},
                      PortRun{.name = "nblood_map_skill_grp",
                              .port = "nblood",
                              .section = "blood",
                              .map = true,
                              .skill = "3",
                              .grp = true,
                              .expected = {"Using file \"<folder>/ADDON.GRP\" as game data",
                                           "File not found BLOOD.RFF"},
                              .refused = kNBloodRefuses},
                      PortRun{.name = "nblood_demo_play",
                              .port = "nblood",
                              .section = "blood",
                              .demo = "play",
                              .expected = {"File not found BLOOD.RFF"},
                              .refused = kNBloodRefuses},
                      PortRun{.name = "nblood_demo_record",
                              .port = "nblood",
                              .section = "blood",
                              .map = true,
                              .skill = "1",
                              .demo = "record",
                              .expected = {"File not found BLOOD.RFF"},
                              .refused = kNBloodRefuses,
                              .madeFile = "new demo.dmo"}),
    [](const ::testing::TestParamInfo<PortRun>& info) { return std::string(info.param.name); });
}  // namespace
