// The real Doom engine started from the window with a level pack chosen: it loads the WAD
// unpacked from the pack and its patch, and the pack stays held while the engine runs.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include "launch/launch_fixture.h"
#include "packs/pack_disk.h"
#include "packs/pack_fixture.h"
#include "support/real_engine.h"

namespace {

// Adds a cache folder of the test's own to the real launch form, so that the files unpacked from a
// pack can be found and compared with what the engine reports.
class RealEnginePackTest : public RealLaunchFormTest {
  protected:
    RealEngine engine;
    std::optional<EnvironmentGuard> home;
    std::optional<EnvironmentGuard> cacheHome;
    QString output;

    void SetUp() override {
        RealLaunchFormTest::SetUp();
        if (!engine.missing().isEmpty()) GTEST_SKIP() << engine.missing().toStdString();
        if (!haveTool("bsdtar")) GTEST_SKIP() << "bsdtar is not installed";
        // The engine keeps its configuration under HOME.
        home.emplace("HOME", QFile::encodeName(workDir.path()));
        // Puts the unpacked packs under workDir, where unpacked() looks for them, and keeps the
        // user's own cache out of the test.
        cacheHome.emplace("XDG_CACHE_HOME", QFile::encodeName(workDir.filePath("cache")));
        output = workDir.filePath("engine output.txt");
    }

    void TearDown() override {
        RealEngine::stopEngines(workDir.path());
        cacheHome.reset();
        home.reset();
        RealLaunchFormTest::TearDown();
    }

    // Finds a file by its place directly under a pack's "files" folder, whatever the folders above
    // it are called. Returns an empty string when there is none.
    QString unpacked(const QString& member) const {
        QDirIterator it(workDir.filePath("cache/tarvolin/packs"), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            if (const QString path = it.next(); path.endsWith("/files/" + member)) return path;
        return {};
    }

    // Looks before it checks the time, so a condition that already holds returns true at once,
    // without a sleep. It processes no Qt events, so it suits only conditions that change outside
    // this thread's event loop.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > timeoutMs) return false;
            QThread::msleep(50);
        }
        return true;
    }
};

TEST_F(RealEnginePackTest, TheEngineLoadsTheUnpackedWadAndPatchWhileThePackIsHeld) {
    frmd2fe& f = chooseGame("doom2");
    const QString src = makeDir("src");
    RealEngine::writeEmptyPwad(src + "/btsx_e1a.wad");
    writeBytes(src + "/btsx_e1.deh", kPatchText);
    // bsdtar runs inside src and gets bare names, so the pack's members have no folder in front of
    // them and land right under "files".
    ASSERT_TRUE(runTool(
        src, "bsdtar",
        {"-cf", levels + "/btsx_e1.zip", "--format", "zip", "btsx_e1.deh", "btsx_e1a.wad"}));
    ASSERT_TRUE(QFile::link(engine.enginePath(), gameDir + "/chocolate-doom"));
    // The pack was written after the game was chosen, so the lists are read again before it is
    // selected.
    f.mnurefresh->trigger();
    selectLevels({"btsx_e1.zip"});
    f.txtexe->setText(gameDir + "/chocolate-doom");
    {
        OutputToFile capture(output);
        f.btnrun->click();
    }
    const QString wad = unpacked("btsx_e1a.wad");
    const QString patch = unpacked("btsx_e1.deh");
    // With an empty path the waits below would look for just " loading " or " adding ", which
    // other files could satisfy.
    ASSERT_FALSE(wad.isEmpty() || patch.isEmpty());
    EXPECT_TRUE(RealEngine::waitForOutput(output, " loading " + patch, 30000))
        << readFile(output).toStdString();
    EXPECT_TRUE(RealEngine::waitForOutput(output, " adding " + wad, 30000))
        << readFile(output).toStdString();
    // The engine inherited the hold on its pack, and lets it go when it ends.
    const QString packFolder = QFileInfo(wad).path().chopped(QString("/files").size());
    // The hold is on the folder above "files", so for a WAD in packs/x/files the folder asked
    // about is packs/x.
    EXPECT_TRUE(isHeld(packFolder));
    RealEngine::stopEngines(workDir.path());
    // The hold ends with the engine's process, which may take a moment to go, hence the wait
    // instead of a single look.
    EXPECT_TRUE(waitUntil([&] { return !isHeld(packFolder); }, 10000));
}

}  // namespace
