// A game that ends at once with a failure (a bad switch, a crash at start) is reported with
// its status and the last lines of its error output, which is kept in a log file; a game that
// runs on, or ends cleanly, is never heard of. The fakegame helper stands in for the game.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

#include "launch/launch_fixture.h"

namespace {

class EarlyEndTest : public RealLaunchFormTest {
  protected:
    void installGame() {
        QFile::remove(exe);
        ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, exe)) << exe.toStdString();
    }

    // Runs the event loop until a message beyond the first `count` comes or the time is up.
    bool waitForMessage(size_t count, int timeoutMs) {
        QElapsedTimer t;
        t.start();
        while (host.messages.size() <= count && t.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        return host.messages.size() > count;
    }

    // Doom2 with the stand-in as its program, the WAD list box off, and one run.
    void run() {
        host.starts.clear();
        host.messages.clear();
        host.gameLogs.clear();
        chooseGame("doom2");
        installGame();
        form->btnrun->click();
        ASSERT_EQ(host.starts.size(), 1u);
    }
};

TEST_F(EarlyEndTest, AGameThatFailsAtOnceIsReportedWithItsStatusAndLastLines) {
    struct Case {
        const char* name;
        const char* exitStatus;
        const char* signal;
        const char* status;
    } cases[] = {
        {"exit status", "255", nullptr, "exit status 255"},
        {"signal", nullptr, "6", "signal 6 ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::optional<EnvironmentGuard> exitGuard, signalGuard;
        if (c.exitStatus) exitGuard.emplace("FAKEGAME_EXIT", c.exitStatus);
        if (c.signal) signalGuard.emplace("FAKEGAME_SIGNAL", c.signal);
        QByteArray lines;
        for (int i = 1; i <= 30; ++i) lines += "line " + QByteArray::number(i) + "\n";
        EnvironmentGuard errors("FAKEGAME_STDERR",
                                lines + "-file requires at least 1 argument(s)\n");
        run();
        const size_t before = host.messages.size();  // the WAD list
        ASSERT_TRUE(waitForMessage(before, 10000)) << "no message came";
        const QString text = host.messages.back().text;
        const QString logFile = host.gameLogs.back();
        EXPECT_TRUE(text.startsWith("DOOM2.EXE ended at once, with " + QString(c.status)))
            << text.toStdString();
        // The last ten lines, and the file that holds all of them.
        EXPECT_TRUE(text.contains(":\n\nline 22\nline 23\n")) << text.toStdString();
        EXPECT_FALSE(text.contains("line 21\n")) << text.toStdString();
        EXPECT_TRUE(text.contains("line 30\n-file requires at least 1 argument(s)\n\n"))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith("All of its error output is kept in " + logFile + "."))
            << text.toStdString();
        EXPECT_EQ(host.messages.back().title, "Tarvolin");
        const QString cache =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        EXPECT_TRUE(logFile.startsWith(cache + "/tarvolin/logs/DOOM2.EXE-"))
            << logFile.toStdString();
        EXPECT_EQ(readFile(logFile), lines + "-file requires at least 1 argument(s)\n");
    }
}

TEST_F(EarlyEndTest, AGameThatEndsCleanlyOrRunsOnSaysNothing) {
    {
        EnvironmentGuard errors("FAKEGAME_STDERR", "a warning of no importance\n");
        run();
        onlyRun();
        EXPECT_FALSE(waitForMessage(1, 1500)) << host.messages.back().text.toStdString();
    }
    // Runs past the first seconds, then fails: by then the player is playing.
    TearDown();
    SetUp();
    QFile::remove(log);  // the work folder, and so the log, is the first half's
    const QString release = workDir.filePath("release");
    EnvironmentGuard hold("FAKEGAME_HOLD", QFile::encodeName(release));
    EnvironmentGuard exitStatus("FAKEGAME_EXIT", "3");
    run();
    onlyRun();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    writeFile(release, "");
    EXPECT_FALSE(waitForMessage(1, 2000)) << host.messages.back().text.toStdString();
    EXPECT_TRUE(readFile(log).contains("released"));
}

TEST_F(EarlyEndTest, EachStartHasALogOfItsOwnAndOnlyTheLatestAreKept) {
    chooseGame("doom2");
    installGame();
    for (int i = 0; i < 25; ++i) {
        form->btnrun->click();
        QThread::msleep(2);  // a new moment for each name
    }
    ASSERT_EQ(host.gameLogs.size(), 25);
    EXPECT_EQ(QSet<QString>(host.gameLogs.begin(), host.gameLogs.end()).size(), 25);
    waitForFakeGameRuns(log, 25);
    const QDir logs(QFileInfo(host.gameLogs.back()).path());
    EXPECT_LE(logs.entryList({"*.log"}, QDir::Files).size(), 20);
    EXPECT_TRUE(QFile::exists(host.gameLogs.back()));
    EXPECT_FALSE(QFile::exists(host.gameLogs.front()));
}

}  // namespace
