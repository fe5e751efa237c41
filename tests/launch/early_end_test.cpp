// A game that ends with a failure (a bad switch, a crash at start, an error some minutes in) is
// reported with its status and the last lines of its error output, which is kept in a log
// file, once it has ended; a game that ends cleanly is never heard of. The fakegame helper
// stands in for the game.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <optional>

#include "launch/launch_fixture.h"
#include "platform/process.h"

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

    // Runs the event loop for that long, as the launcher's window does while a game runs.
    static void runEventsFor(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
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

TEST_F(EarlyEndTest, AGameThatEndsCleanlySaysNothing) {
    EnvironmentGuard errors("FAKEGAME_STDERR", "a warning of no importance\n");
    run();
    onlyRun();
    EXPECT_FALSE(waitForMessage(1, 1500)) << host.messages.back().text.toStdString();
}

// Games that run past the first seconds, then end: by then the player is playing, so nothing
// comes up while they run; a failure is told once the game has ended, with its status, how
// long it ran and its log, and a clean end is never heard of. The three run side by side.
TEST_F(EarlyEndTest, AGameThatFailsLaterIsToldOnceItHasEndedAndNotWhileItRuns) {
    const QString release = workDir.filePath("release");
    EnvironmentGuard hold("FAKEGAME_HOLD", QFile::encodeName(release));
    chooseGame("doom2");
    installGame();
    host.messages.clear();
    const struct {
        const char* exitStatus;
        const char* signal;
        const char* errors;
    } games[] = {
        {"3", nullptr, "R_InitTextures: bad texture directory\n"},
        {nullptr, "9", ""},
        {"0", nullptr, "a warning of no importance\n"},
    };
    for (const auto& g : games) {
        std::optional<EnvironmentGuard> exitGuard, signalGuard;
        if (g.exitStatus) exitGuard.emplace("FAKEGAME_EXIT", g.exitStatus);
        if (g.signal) signalGuard.emplace("FAKEGAME_SIGNAL", g.signal);
        EnvironmentGuard errors("FAKEGAME_STDERR", g.errors);
        form->btnrun->click();
        QThread::msleep(2);  // a log of its own for each
    }
    ASSERT_EQ(host.gameLogs.size(), 3);
    ASSERT_EQ(waitForFakeGameRuns(log, 3).size(), 3u);
    const size_t listed = host.messages.size();  // the WAD list of each run
    runEventsFor(kEarlyEndMs + 500);             // past the first seconds
    for (size_t i = listed; i < host.messages.size(); ++i)
        ADD_FAILURE() << "while it runs: " << host.messages[i].text.toStdString();
    writeFile(release, "");

    waitForMessage(listed, 5000);
    runEventsFor(1500);  // for the others
    QStringList texts;
    for (size_t i = listed; i < host.messages.size(); ++i) texts << host.messages[i].text;
    ASSERT_EQ(texts.size(), 2) << texts.join("\n---\n").toStdString();
    texts.sort();  // the exit status before the signal
    static const QRegularExpression late(
        R"(^DOOM2\.EXE ended with (exit status 3|signal 9 \([^)]*\)) after [5-9] seconds)");
    for (const QString& text : texts)
        EXPECT_TRUE(late.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(texts[0].contains(
        ". The last lines it wrote:\n\nR_InitTextures: bad texture directory\n\nAll of its error "
        "output is kept in " +
        host.gameLogs[0] + "."))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[1].endsWith(", and wrote nothing to its error output (kept in " +
                                  host.gameLogs[1] + ")."))
        << texts[1].toStdString();
}

// A game that fails later while another started from the launcher is still being played: its
// message waits until that one has ended too.
TEST_F(EarlyEndTest, ALaterFailureWaitsWhileAnotherGameRuns) {
    chooseGame("doom2");
    installGame();
    const QString releaseFailing = workDir.filePath("release failing");
    const QString releasePlayed = workDir.filePath("release played");
    {
        EnvironmentGuard hold("FAKEGAME_HOLD", QFile::encodeName(releaseFailing));
        EnvironmentGuard exitStatus("FAKEGAME_EXIT", "3");
        form->btnrun->click();
    }
    QThread::msleep(2);
    {
        EnvironmentGuard hold("FAKEGAME_HOLD", QFile::encodeName(releasePlayed));
        form->btnrun->click();
    }
    ASSERT_EQ(waitForFakeGameRuns(log, 2).size(), 2u);
    const size_t listed = host.messages.size();  // the WAD list of each run
    runEventsFor(kEarlyEndMs + 500);             // past the first seconds
    writeFile(releaseFailing, "");
    EXPECT_FALSE(waitForMessage(listed, 2000)) << host.messages.back().text.toStdString();
    writeFile(releasePlayed, "");
    ASSERT_TRUE(waitForMessage(listed, 5000)) << "the failure was never told";
    EXPECT_TRUE(host.messages.back().text.startsWith("DOOM2.EXE ended with exit status 3 after "))
        << host.messages.back().text.toStdString();
    EXPECT_EQ(host.messages.size(), listed + 1);
}

// The sound and graphics libraries write many lines at each start; the game's own come first,
// and theirs are only counted: all of them are in the log. A game that wrote nothing but
// theirs shows those.
TEST_F(EarlyEndTest, TheGamesOwnLinesComeFirstAndTheLibrariesAreCounted) {
    const QByteArray alsa =
        "ALSA lib confmisc.c:855:(parse_card) cannot find card '0'\n"
        "ALSA lib conf.c:5180:(_snd_config_evaluate) function snd_func_card_inum returned error: "
        "No such file or directory\n"
        "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n";
    const QByteArray graphics =
        "Xlib:  extension \"RANDR\" missing on display \":99\".\n"
        "libGL error: MESA-LOADER: failed to open iris: cannot open shared object file\n"
        "MESA-LOADER: failed to open swrast\n"
        "SDL: Couldn't find matching GLX visual\n"
        "E: [pulseaudio] client-conf-x11.c: xcb_connection_has_error() returned true\n"
        "(chocolate-doom:4242): Gtk-WARNING **: cannot open display\n"
        "Cannot connect to server socket err = No such file or directory\n";
    const struct {
        const char* what;
        QByteArray written;
        QString shown;  // the lines between "wrote:\n\n" and the rest
        QString after;  // what follows them
    } cases[] = {
        {"own lines among the libraries'",
         "Z_Init: Init zone memory allocation daemon.\n" + alsa + alsa +
             "Error initialising SDL_mixer: ALSA: Couldn't open audio device\n" + graphics +
             "Bad music number 72\n" + alsa,
         "Z_Init: Init zone memory allocation daemon.\n"
         "Error initialising SDL_mixer: ALSA: Couldn't open audio device\n"
         "Bad music number 72",
         "\n\nThe 16 lines of its sound and graphics libraries (ALSA, SDL, Mesa...) are left out "
         "here. All of its error output is kept in "},
        {"the libraries' lines alone", alsa,
         "ALSA lib confmisc.c:855:(parse_card) cannot find card '0'\n"
         "ALSA lib conf.c:5180:(_snd_config_evaluate) function snd_func_card_inum returned "
         "error: No such file or directory\n"
         "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default",
         "\n\nAll of its error output is kept in "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvironmentGuard exitStatus("FAKEGAME_EXIT", "255");
        EnvironmentGuard errors("FAKEGAME_STDERR", c.written);
        run();
        const size_t before = host.messages.size();
        ASSERT_TRUE(waitForMessage(before, 10000)) << "no message came";
        const QString text = host.messages.back().text;
        EXPECT_EQ(text,
                  "DOOM2.EXE ended at once, with exit status 255. The last lines it wrote:\n\n" +
                      c.shown + c.after + host.gameLogs.back() + ".");
        EXPECT_EQ(readFile(host.gameLogs.back()), c.written);
    }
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
