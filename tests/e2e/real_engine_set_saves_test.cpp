// Today's engines started from two play sets: each run's engine is given its set's own save
// folder through its switch and reads its saves from there, never from the other set's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "launch/doom_launch.h"
#include "saves/save_folder.h"
#include "shared/launcher_state.h"
#include "support/fake_host.h"
#include "support/file_bytes.h"
#include "support/process_guards.h"
#include "support/qstring_print.h"
#include "support/real_engine.h"
#include "support/recording_run_window.h"

namespace {

const QString kData = QStringLiteral("/usr/share/games/doom");

class RealEngineSetSavesTest : public ::testing::Test {
  protected:
    RealEngine engine;
    QTemporaryDir work;
    std::optional<EnvironmentGuard> home;
    FakeHost host;
    RecordingRunWindow window{host.calls};
    const QString oldFolder = QDir::currentPath();

    void SetUp() override {
        if (!engine.missing().isEmpty()) GTEST_SKIP() << engine.missing().toStdString();
        if (!QFile::exists(kData + "/freedoom2.wad")) GTEST_SKIP() << "freedoom2.wad is missing";
        ASSERT_TRUE(work.isValid());
        home.emplace("HOME", QFile::encodeName(work.path()));
        host.forReal = true;
        writeBytes(work.filePath("TARVOLIN.INI"), "[Options]\r\nshowwadlist=0\r\n");
    }

    void TearDown() override {
        RealEngine::stopEngines(work.path());
        QDir::setCurrent(oldFolder);
        home.reset();
    }

    QString setFolder(const QString& set) const {
        return setSaveFolder(work.filePath("saves"), set);
    }

    // The state of a run of the set with the engine, as a link in the game's folder.
    LauncherState setRun(const QString& engineName, const QString& set) const {
        const QString gameDir = work.filePath("game");
        QDir().mkpath(gameDir);
        const QString link = gameDir + u'/' + engineName;
        if (!QFile::exists(link))
            QFile::link(QStandardPaths::findExecutable(engineName, {"/usr/games", "/usr/bin"}),
                        link);
        LauncherState s;
        s.inifile = work.filePath("TARVOLIN.INI");
        s.nameofgame = QStringLiteral("doom2");
        s.gameexe = link;
        s.gamedir = gameDir;
        s.gamedrive = QStringLiteral("/");
        s.iwad = kData + "/freedoom2.wad";
        s.playSet = set;
        return s;
    }

    static RunSelection noLevels(const QString& exe) {
        return {.levels = {},
                .listed = 0,
                .extraWads = {},
                .boxes = {.exe = exe, .skill = "1", .warp = "1", .level = {}, .turbo = "100"}};
    }

    // Waits for the game's failed end (it is told) or for the text in its error output.
    QString waitForLog(size_t start, const QString& text) {
        QElapsedTimer t;
        t.start();
        QString log;
        while (t.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (host.gameLogs.size() > qsizetype(start))
                log = QString::fromUtf8(readBytes(host.gameLogs[qsizetype(start)]));
            if (log.contains(text)) break;
            QThread::msleep(20);
        }
        return log;
    }
};

// Crispy Doom can't be made to save from its line; each set gets a save placed in its folder
// (the first bytes of a save, cut short), and the engine, told to load slot 0, reads the one
// of the set it was started for.
TEST_F(RealEngineSetSavesTest, CrispyDoomReadsEachSetsSavesFromItsOwnFolder) {
    if (QStandardPaths::findExecutable("crispy-doom", {"/usr/games", "/usr/bin"}).isEmpty())
        GTEST_SKIP() << "crispy-doom is not installed";
    const QByteArray cut = QByteArray("SET A'S SAVE").leftJustified(24, '\0') +
                           QByteArray("version 109").leftJustified(16, '\0');
    QDir().mkpath(setFolder("Set A"));
    writeBytes(setFolder("Set A") + "/doomsav0.dsg", cut);

    LauncherState a = setRun("crispy-doom", "Set A");
    a.load = QStringLiteral(" -loadgame 0");
    a.extra = QStringLiteral(" -nogui -nosound");
    RunDoomEngine(noLevels(a.gameexe), a, host, window);
    ASSERT_EQ(host.starts.size(), 1u) << host.messageTexts().join('\n').toStdString();
    EXPECT_TRUE(host.starts[0].commandLine.endsWith(" -savedir \"" + setFolder("Set A") + "\""))
        << host.starts[0].commandLine.toStdString();
    const QString logA = waitForLog(0, "Unexpected end of file while reading save game");
    EXPECT_TRUE(logA.contains("Unexpected end of file while reading save game"))
        << logA.toStdString();
    RealEngine::stopEngines(work.path());

    // Set B has no save: the engine looks in B's folder and finds none there, not A's.
    LauncherState b = setRun("crispy-doom", "Set B");
    b.load = QStringLiteral(" -loadgame 0");
    b.extra = QStringLiteral(" -nogui -nosound");
    RunDoomEngine(noLevels(b.gameexe), b, host, window);
    ASSERT_EQ(host.starts.size(), 2u) << host.messageTexts().join('\n').toStdString();
    const QString missing = QDir(setFolder("Set B")).filePath("doomsav0.dsg");
    const QString logB = waitForLog(1, missing);
    EXPECT_TRUE(logB.contains(missing)) << logB.toStdString();
    EXPECT_FALSE(logB.contains("Unexpected end of file")) << logB.toStdString();
    EXPECT_EQ(QDir(setFolder("Set B")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(readBytes(setFolder("Set A") + "/doomsav0.dsg"), cut);
}

// dsda-doom and Woof take -save; each set's run starts with its own folder and the engine
// takes the switch (an engine that doesn't ends at once saying so).
TEST_F(RealEngineSetSavesTest, DsdaDoomAndWoofRunWithEachSetsFolder) {
    for (const char* name : {"dsda-doom", "woof"}) {
        SCOPED_TRACE(name);
        const QString engineName = QString::fromLatin1(name);
        if (QStandardPaths::findExecutable(engineName, {"/usr/games", "/usr/bin"}).isEmpty()) {
            std::cout << "[  NOTE    ] " << name << " is not installed: left out\n";
            continue;
        }
        for (const QString& set : {QStringLiteral("Set A"), QStringLiteral("Set B")}) {
            SCOPED_TRACE(set.toStdString());
            const size_t before = host.starts.size();
            LauncherState s = setRun(engineName, set);
            s.extra = QStringLiteral(" -nosound -nomusic");
            RunDoomEngine(noLevels(s.gameexe), s, host, window);
            ASSERT_EQ(host.starts.size(), before + 1)
                << host.messageTexts().join('\n').toStdString();
            EXPECT_TRUE(
                host.starts.back().commandLine.endsWith(" -save \"" + setFolder(set) + "\""))
                << host.starts.back().commandLine.toStdString();
            // Still running a while on: it took every switch of the line.
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 4000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                QThread::msleep(20);
            }
            const QString log = QString::fromUtf8(readBytes(host.gameLogs.back()));
            EXPECT_FALSE(log.contains("Unknown command line option")) << log.toStdString();
            EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
            // Stopped here: its end is told as a kill, which is no part of the test.
            RealEngine::stopEngines(work.path());
            t.restart();
            while (host.messages.empty() && t.elapsed() < 10000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                QThread::msleep(20);
            }
            host.messages.clear();
        }
    }
}

}  // namespace
