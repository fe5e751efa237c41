// The built program, started with a level file, hands it to the default game and ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

#include "support/fakegame_log.h"
#include "support/process_guards.h"
#include "support/raw_names.h"

extern char** environ;

namespace {

class PassThroughTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString programDir, gameDir, log;

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        programDir = root.filePath("launcher");
        gameDir = root.filePath("games/doom two");
        log = root.filePath("fakegame.log");
        ASSERT_TRUE(QDir().mkpath(programDir));
        ASSERT_TRUE(QDir().mkpath(gameDir));
        ASSERT_TRUE(QFile::copy(TARVOLIN_PATH, programDir + "/tarvolin"));
        ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, gameDir + "/doom2"));
    }

    void writeIni(const QByteArray& content) {
        QFile f(programDir + "/TARVOLIN.INI");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    void writeDoom2Ini() {
        const QString game = gameDir + "/doom2";
        writeIni("[StartUp]\r\nDefaultGame=doom2\r\n[doom2]\r\nnameofexe=" + game.toUtf8() +
                 "\r\ndirofexe=" + gameDir.toUtf8() + "\r\ndriveofexe=/\r\n");
    }

    static QProcessEnvironment offscreen() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // A session without any display: no X server, no Wayland, no Qt platform chosen.
    static QProcessEnvironment noDisplay(const QString& display = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
        if (!display.isEmpty()) env.insert("DISPLAY", display);
        return env;
    }

    struct Ended {
        int code = -1;
        QString errors;
    };

    // Starts the copied program with the arguments in the test's folders.
    void start(QProcess& p, const QStringList& args, QProcessEnvironment env) {
        env.insert("FAKEGAME_LOG", log);
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(root.path());
        p.start(programDir + "/tarvolin", args);
        EXPECT_TRUE(p.waitForStarted());
    }

    // Runs the copied program and waits for it to end by itself.
    Ended runToEnd(const QStringList& args, const QProcessEnvironment& env) {
        QProcess p;
        start(p, args, env);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
    }

    // Runs the copied program with the arguments; returns whether it ended by itself.
    bool run(const QStringList& args, int waitMs) {
        QProcess p;
        start(p, args, offscreen());
        const bool ended = p.waitForFinished(waitMs);
        if (ended) {
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        } else {
            // Still up, so it did not crash; it is waiting for the user.
            EXPECT_EQ(p.state(), QProcess::Running);
            p.kill();
            p.waitForFinished();
        }
        return ended;
    }
};

TEST_F(PassThroughTest, LevelReachesTheDefaultGameAsOneArgumentInItsFolder) {
    writeDoom2Ini();
    const QString level = root.filePath("my levels/e1 m1.wad");

    EXPECT_TRUE(run({level}, 30000));

    const auto runs = waitForFakeGameRuns(log);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, QStringList({"-file", level}));
    EXPECT_EQ(runs[0].cwd, gameDir);
}

// Qt takes these as options of its own when it sees them; a level file may be named so.
TEST_F(PassThroughTest, LevelNamedLikeAQtOptionReachesTheGame) {
    writeDoom2Ini();
    const QStringList levels[] = {{"-reverse"},
                                  {"-style"},
                                  {"-style", "fusion"},
                                  {"-platform", "minimal"},
                                  {"-qwindowgeometry", "10x10"}};
    for (const QStringList& level : levels) {
        QFile::remove(log);
        const Ended e = runToEnd(level, offscreen());
        EXPECT_EQ(e.code, 0) << e.errors.toStdString();
        const auto runs = waitForFakeGameRuns(log);
        ASSERT_EQ(runs.size(), 1u) << level.join(' ').toStdString();
        EXPECT_EQ(runs[0].args, QStringList{"-file"} + level);
    }
}

TEST_F(PassThroughTest, WithoutADisplayTheLevelStillReachesTheGame) {
    writeDoom2Ini();
    const QString level = root.filePath("e1.wad");
    const Ended e = runToEnd({level}, noDisplay());
    EXPECT_EQ(e.code, 0) << e.errors.toStdString();
    const auto runs = waitForFakeGameRuns(log);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, QStringList({"-file", level}));
}

// Without a display the window can not open: one line says why, and the status says it failed.
TEST_F(PassThroughTest, WithoutADisplayTheWindowFormSaysWhichDisplayIsMissing) {
    const struct {
        QString display;
        QString named;
    } cases[] = {{"", "DISPLAY is not set"}, {":4711", "\":4711\""}};
    for (const auto& c : cases) {
        const Ended e = runToEnd({}, noDisplay(c.display));
        EXPECT_NE(e.code, 0);
        EXPECT_EQ(e.errors.count('\n'), 1) << e.errors.toStdString();
        EXPECT_TRUE(e.errors.endsWith('\n'));
        EXPECT_TRUE(e.errors.contains(c.named)) << e.errors.toStdString();
    }
    EXPECT_TRUE(readFakeGameLog(log).empty());
}

TEST_F(PassThroughTest, WithoutSettingsNothingStartsAndTheLauncherDoesNotCrash) {
    run({root.filePath("e1.wad")}, 3000);
    EXPECT_TRUE(readFakeGameLog(log).empty());
}

// Starts the program with arguments given as bytes (QProcess would encode them as UTF-8 text)
// and waits for it to end; returns its exit status, or -1 when it had to be killed.
int runWithByteArguments(const QByteArray& program, const QByteArrayList& args) {
    std::vector<char*> argv{const_cast<char*>(program.constData())};
    for (const QByteArray& a : args) argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (timer.elapsed() > 30000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        QThread::msleep(10);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct OddName {
    const char* what;
    QByteArray folder;  // below the level root; empty for the root itself
    QByteArray file;
};

void PrintTo(const OddName& n, std::ostream* os) { *os << n.what; }

class PassThroughNamesTest : public PassThroughTest,
                             public ::testing::WithParamInterface<OddName> {};

// Names from old archives: the level reaches the game as the bytes it was given, and the game
// runs in its own folder even when that folder's name is Latin-1, read from the settings.
TEST_P(PassThroughNamesTest, TheLevelReachesTheGameByteForByte) {
    const OddName& n = GetParam();
    RawNames raw(root.path());
    const QByteArray game = raw.makeDir("jeux \xe9t\xe9");
    ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, root.filePath("fakegame")));
    ASSERT_EQ(::rename(QFile::encodeName(root.filePath("fakegame")).constData(),
                       (game + "/doom2").constData()),
              0);
    writeIni("[StartUp]\r\nDefaultGame=doom2\r\n[doom2]\r\nnameofexe=" + game +
             "/doom2\r\ndirofexe=" + game + "\r\ndriveofexe=/\r\n");
    if (!n.folder.isEmpty()) raw.makeDir(n.folder);
    const QByteArray relative = n.folder.isEmpty() ? n.file : n.folder + '/' + n.file;
    const QByteArray level = raw.makeFile(relative);
    const EnvironmentGuard logTo("FAKEGAME_LOG", QFile::encodeName(log));

    EXPECT_EQ(runWithByteArguments(QFile::encodeName(programDir + "/tarvolin"), {level}), 0);

    const auto runs = waitForFakeGameRuns(log);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(asStrings(runs[0].rawArgs), asStrings({"-file", level}));
    EXPECT_EQ(runs[0].rawCwd, game);
}

INSTANTIATE_TEST_SUITE_P(Names, PassThroughNamesTest,
                         ::testing::Values(OddName{"Latin1File", {}, "caf\xe9.wad"},
                                           OddName{"TwoBadBytes", {}, "\xff\xfe"},
                                           OddName{"LoneByte", {}, "\x80"},
                                           OddName{"Latin1Folder", "niveaux \xe9t\xe9", "e1.wad"},
                                           OddName{"Cp437WithBlank", "old",
                                                   "m\x82l\x82"
                                                   "e e1.wad"}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
