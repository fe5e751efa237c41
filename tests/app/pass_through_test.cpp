// The built program, started with a level file, hands it to the default game and ends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/fakegame_log.h"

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

    // Runs the copied program and waits for it to end by itself.
    Ended runToEnd(const QStringList& args, QProcessEnvironment env) {
        QProcess p;
        env.insert("FAKEGAME_LOG", log);
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(root.path());
        p.start(programDir + "/tarvolin", args);
        EXPECT_TRUE(p.waitForStarted());
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
    }

    // Runs the copied program with the arguments; returns whether it ended by itself.
    bool run(const QStringList& args, int waitMs) {
        QProcess p;
        QProcessEnvironment env = offscreen();
        env.insert("FAKEGAME_LOG", log);
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(root.path());
        p.start(programDir + "/tarvolin", args);
        EXPECT_TRUE(p.waitForStarted());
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

}  // namespace
