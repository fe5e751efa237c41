// The distribution's engines and Freedoom, found by the launcher and started through it: the
// data file chosen in the found list, and two engines meeting over loopback in Internet mode.
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QThread>
#include <optional>

#include "app/setup_tab/found_list_view.h"
#include "e2e/second_launcher.h"
#include "engines/discovery.h"
#include "engines/found_list.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "support/form_fixture.h"
#include "support/process_guards.h"
#include "support/real_engine.h"

namespace {

// Defined before the two paths that are built from it: globals of one source file are initialised
// in the order they are written, so moving it below them would leave them without the folder.
const QString kData = "/usr/share/games/doom";
const QString kFreedoom1 = kData + "/freedoom1.wad";
const QString kFreedoom2 = kData + "/freedoom2.wad";
// Makes the engines write their output as they go, so a test reads it while they run.
const QString kUnbuffered = "/usr/libexec/coreutils/libstdbuf.so";

// SetUp skips when a program or data file is absent, then points HOME at the work folder and
// prepares a level and an output file. TearDown stops the engines first, while the work folder
// that it finds them by is still in use.
class RealEnginesFoundTest : public FormTest {
  protected:
    RealEngine engine;
    QString level, output;
    // Taken when the fixture is constructed, before SetUp runs, so TearDown returns to the folder
    // the test process was in at that time.
    const QString oldFolder = QDir::currentPath();
    // Optional because the guard is made only after the skip checks. A skipped SetUp still gets
    // its TearDown, where reset() on an empty optional does nothing.
    std::optional<EnvironmentGuard> home;

    void SetUp() override {
        FormTest::SetUp();
        if (!engine.missing().isEmpty()) GTEST_SKIP() << engine.missing().toStdString();
        if (QStandardPaths::findExecutable("crispy-doom", {"/usr/games", "/usr/bin"}).isEmpty())
            GTEST_SKIP() << "crispy-doom is not installed";
        if (!QFile::exists(kFreedoom1)) GTEST_SKIP() << "freedoom1.wad is not installed";
        // The engines keep their configuration under HOME, and the search walks it.
        home.emplace("HOME", QFile::encodeName(workDir.path()));
        // The name has a space, so a run works only if the path reaches the engine as one
        // argument. enginePid() later recognises the engine by this path.
        level = makeDir("levels") + "/test level.wad";
        RealEngine::writeEmptyPwad(level);
        output = workDir.filePath("engine output.txt");
    }

    void TearDown() override {
        RealEngine::stopEngines(workDir.path());
        QDir::setCurrent(oldFolder);
        home.reset();
        FormTest::TearDown();
    }

    // The findings are delivered while events are processed, so the loop pumps them for up to 20
    // seconds instead of sleeping. An ASSERT in a helper leaves only the helper; the test body
    // goes on after it.
    static void waitForSearch(frmd2fe& f) {
        QElapsedTimer t;
        t.start();
        while (!f.foundList->search().findings() && t.elapsed() < 20000)
            QCoreApplication::processEvents();
        ASSERT_NE(f.foundList->search().findings(), nullptr);
    }

    static void selectLevel(frmd2fe& f, const QString& path) {
        ASSERT_TRUE(f.Dir1->setPath(QFileInfo(path).path()));
        // The list knows bare file names, so the folder has to be set first and the row looked up
        // afterwards. A name that is not listed fails the check below before select() is called.
        const int row = f.File1->indexOf(QFileInfo(path).fileName());
        ASSERT_GE(row, 0);
        f.File1->select(row, true);
    }

    // The engine started with the level: its pid, once it runs.
    int enginePid() const {
        // Entries such as "self" convert to 0 and are passed over, as is the test's own process.
        // The arguments in cmdline are separated by NUL bytes, so a path with a space stands there
        // unbroken. The result is 0 when no process names the level.
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile cmd("/proc/" + pid + "/cmdline");
            if (pid.toInt() > 0 && pid.toInt() != getpid() && cmd.open(QIODevice::ReadOnly) &&
                cmd.readAll().contains(QFile::encodeName(level)))
                return pid.toInt();
        }
        return 0;
    }

    // Whether the process has the file open, looked at until it does or the time is up.
    static bool hasOpen(int pid, const QString& file, int timeoutMs) {
        QElapsedTimer t;
        t.start();
        // The test comes after the body, so the descriptors are looked at once even with a timeout
        // of 0.
        do {
            const QString fds = QString("/proc/%1/fd").arg(pid);
            for (const QString& fd :
                 QDir(fds).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
                if (QFile::symLinkTarget(fds + "/" + fd) == file) return true;
            // An engine may open its data a little after it starts, so the folder is listed afresh
            // every 100 ms.
            QThread::msleep(100);
        } while (t.elapsed() < timeoutMs);
        return false;
    }

    QByteArray engineOutput() const { return readFile(output); }
};

TEST_F(RealEnginesFoundTest, DetectionFindsTheDistributionsEnginesAndFreedoom) {
    const Findings f = findEngines(searchPlacesFrom(QProcessEnvironment::systemEnvironment()));
    const std::vector<FoundEntry> doom = foundEntries(f, "doom");
    // At least two, not exactly two, as other engines may be installed. The ASSERT also guards the
    // indexing below.
    ASSERT_GE(doom.size(), 2u);
    EXPECT_EQ(doom[0].line, "chocolate-doom — freedoom1.wad (Freedoom: Phase 1)");
    EXPECT_EQ(doom[1].line, "crispy-doom — freedoom1.wad (Freedoom: Phase 1)");
    EXPECT_EQ(doom[0].iwad, kFreedoom1);
    const std::vector<FoundEntry> doom2 = foundEntries(f, "doom2");
    ASSERT_GE(doom2.size(), 2u);
    EXPECT_EQ(doom2[0].iwad, kFreedoom2);
}

TEST_F(RealEnginesFoundTest, FirstStartYesSaveRunStartsTheEngineWithFreedoom1) {
    host.forReal = true;
    load();
    form->foundList->search().setPlaces(searchPlacesFrom(QProcessEnvironment::systemEnvironment()));
    // Queued before the click, because the click on a game that is not set up asks the question at
    // once.
    host.answers.push_back(Answer::Yes);
    form->optdoom->click();
    waitForSearch(*form);
    ASSERT_GE(form->lstfound->count(), 2);
    // The whole line, as assistive tools read it; the list shows it in two rows.
    const auto line = [&](int row) {
        return form->lstfound->item(row)->data(Qt::AccessibleTextRole).toString();
    };
    EXPECT_EQ(line(0), "chocolate-doom — freedoom1.wad (Freedoom: Phase 1)");
    EXPECT_EQ(line(1), "crispy-doom — freedoom1.wad (Freedoom: Phase 1)");
    EXPECT_EQ(form->lstfound->item(0)->text(), "chocolate-doom\nfreedoom1.wad");
    form->btnsave->click();
    selectLevel(*form, level);
    {
        // The capture lasts only for the click that starts the engine. The engine goes on writing
        // to the file after the block, which the wait below relies on.
        OutputToFile capture(output);
        form->btnrun->click();
    }
    ASSERT_FALSE(host.starts.empty());
    EXPECT_TRUE(host.starts.back().commandLine.contains(" -iwad " + kFreedoom1 + " -file "))
        << host.starts.back().commandLine.toStdString();
    // Waiting for this line also makes sure the engine is running before enginePid(), which scans
    // the processes only once.
    EXPECT_TRUE(RealEngine::waitForOutput(output, " adding " + kFreedoom1, 30000))
        << engineOutput().toStdString();
    const int pid = enginePid();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(hasOpen(pid, kFreedoom1, 20000)) << "the engine reads the data file chosen";
}

TEST_F(RealEnginesFoundTest, TwoLaunchersPlayOneInternetGameOnLoopback) {
    if (!QFile::exists(kUnbuffered)) GTEST_SKIP() << kUnbuffered.toStdString() << " is missing";
    // The preloaded library and _STDBUF_O=0 are what "stdbuf -o0" sets up. Both guards must be in
    // place before an engine starts, since it takes its environment at that moment.
    EnvironmentGuard preload("LD_PRELOAD", QFile::encodeName(kUnbuffered));
    EnvironmentGuard unbuffered("_STDBUF_O", "0");
    // Gives 20000 to 49999, so test processes running side by side rarely share a port: pid 41234
    // gives 11234 + 20000 = 31234.
    const QString port = QString::number(20000 + getpid() % 30000);
    const QString gameDir = makeDir("game");
    const QByteArray ini =
        ("[doom2]\r\nnameofexe=" + engine.enginePath() + "\r\ndirofexe=" + gameDir +
         "\r\ndriveofexe=/\r\niwad=" + kFreedoom2 + "\r\n")
            .toUtf8();
    writeIni(ini);
    host.forReal = true;
    load();
    SecondLauncher second(ini, workDir.path());

    // The address decides the role: empty hosts the game, a filled one joins it. The boxes are
    // filled before the click on Play, which reads them.
    auto play = [&](frmd2fe& f, const QString& address) {
        f.optdoom2->click();
        selectLevel(f, level);
        f.cboconnect->setEditText("Internet");
        f.cbonodes->setEditText("2");
        f.cboplaytype->setEditText("Deathmatch");
        f.txtaddress->setText(address);
        f.txtport->setText(port);
        f.btnplay->click();
    };
    {
        // Both engines are started under one capture and write to the same file, so the waits
        // below see the lines of either.
        OutputToFile capture(output);
        play(*form, "");
        // The joining launcher may start only once the server answers, so this is an ASSERT:
        // without a host the second half has nothing to join.
        ASSERT_TRUE(
            RealEngine::waitForOutput(output, "D_InitNetGame: Connected to local server", 30000))
            << engineOutput().toStdString();
        play(*second.form, "127.0.0.1");
    }
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_TRUE(host.starts[0].commandLine.contains(" -server -privateserver -nodes 2 -port " +
                                                    port + " -deathmatch"));
    ASSERT_EQ(second.host.starts.size(), 1u);
    EXPECT_TRUE(second.host.starts[0].commandLine.contains(" -connect 127.0.0.1 -port " + port));
    // Each engine reports its own place in the game, so finding both player 1 and player 2 shows
    // that the two met.
    EXPECT_TRUE(RealEngine::waitForOutput(output, "player 1 of 2 (2 nodes)", 60000))
        << engineOutput().toStdString();
    EXPECT_TRUE(RealEngine::waitForOutput(output, "player 2 of 2 (2 nodes)", 30000))
        << engineOutput().toStdString();
}

}  // namespace
