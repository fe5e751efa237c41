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

    // Runs the copied program with the arguments; returns whether it ended by itself.
    bool run(const QStringList& args, int waitMs) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("FAKEGAME_LOG", log);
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
    const QString game = gameDir + "/doom2";
    writeIni("[StartUp]\r\nDefaultGame=doom2\r\n[doom2]\r\nnameofexe=" + game.toUtf8() +
             "\r\ndirofexe=" + gameDir.toUtf8() + "\r\ndriveofexe=/\r\n");
    const QString level = root.filePath("my levels/e1 m1.wad");

    EXPECT_TRUE(run({level}, 30000));

    const auto runs = waitForFakeGameRuns(log);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, QStringList({"-file", level}));
    EXPECT_EQ(runs[0].cwd, gameDir);
}

TEST_F(PassThroughTest, WithoutSettingsNothingStartsAndTheLauncherDoesNotCrash) {
    run({root.filePath("e1.wad")}, 3000);
    EXPECT_TRUE(readFakeGameLog(log).empty());
}

}  // namespace
