// The one-player runs with level packs chosen, without a window: the packs are unpacked and
// their files joined into the line the planned line showed, and a pack that can not be used
// stops the run before it asks or moves anything.
#include <QDirIterator>
#include <optional>

#include "launch/build_launch.h"
#include "launch/doom_launch.h"
#include "launch/planned_start.h"
#include "launch/response_file.h"
#include "launch/run_core_fixture.h"
#include "packs/pack_fixture.h"
#include "support/process_guards.h"

namespace {

// Adds a pack cache of its own to the run tests by pointing XDG_CACHE_HOME below the work folder,
// so a test can look for leftovers without meeting packs from other runs or the user's own cache.
class PackRunCoreTest : public RunCoreTest {
  protected:
    // Optional because it is set only in SetUp, once the tool is known to be there; after a skip
    // it is still empty and the reset in TearDown does nothing.
    std::optional<EnvironmentGuard> cacheHome;
    QString cacheRoot;

    void SetUp() override {
        RunCoreTest::SetUp();
        // GTEST_SKIP returns from SetUp at once, so the lines below do not run and the test body
        // is left out.
        if (!haveTool("bsdtar")) GTEST_SKIP() << "bsdtar is not installed";
        cacheHome.emplace("XDG_CACHE_HOME", QFile::encodeName(work.filePath("cache")));
        cacheRoot = work.filePath("cache/tarvolin/packs");
    }

    void TearDown() override { cacheHome.reset(); }

    // A zip in the level folder made of the files given (name, bytes), in that order.
    void putPack(const QString& archive, const QList<std::pair<QString, QByteArray>>& files) {
        // A failed ASSERT leaves only this helper; the calling test goes on and fails again
        // further down.
        ASSERT_TRUE(zipOf(work.filePath("src/" + archive), levelDir + "/" + archive, files));
    }

    // The files named chosen in the level list, as they are in the level folder.
    RunSelection choosing(const QStringList& names) {
        // Starts from an empty selection and sets the names and the listed count together, so that
        // the two agree.
        RunSelection in = selecting({});
        in.levels.names = names;
        in.listed = static_cast<int>(names.size());
        return in;
    }

    // The file of the unpacked pack below the cache, found by its path in the pack.
    QString unpacked(const QString& member) const { return unpackedIn(cacheRoot, member); }
};

// The expected order is the point here. Files lying loose in the level folder come before those
// from the pack, although btsx.zip is chosen first, and the pack's own files keep their order in
// the archive: btsx_b.wad stays ahead of btsx_a.wad. Patches are taken out of the file list and
// follow -deh by the same rule.
TEST_F(PackRunCoreTest, TheDoomRunUnpacksThePackAndStartsTheLineThatWasPlanned) {
    chooseGame("doom2", "DOOM2.EXE");
    writeBytes(levelDir + "/mymap.wad", levelWad());
    writeBytes(levelDir + "/extra.bex", kPatchText);
    putPack("btsx.zip", {{"btsx/btsx.deh", kPatchText},
                         {"btsx/btsx_b.wad", levelWad("MAP09")},
                         {"btsx/btsx_a.wad", levelWad("MAP01")}});
    const RunSelection in = choosing({"btsx.zip", "extra.bex", "mymap.wad"});
    // Has to come before the run, while the cache is still empty; otherwise the check that
    // planning unpacks nothing would prove nothing.
    const QString planned = plannedStartLine(in, state);
    EXPECT_FALSE(QDir(cacheRoot).exists()) << "planning the line unpacks nothing";

    RunDoomEngine(in, state, host, window);

    // Put together only after the run, since unpacked() looks for files that must already be in
    // the cache. The two spaces at the end are part of the text the run passes on.
    const QString wads = "-file " + levelDir + "/mymap.wad " + unpacked("btsx/btsx_b.wad") + " " +
                         unpacked("btsx/btsx_a.wad") + "  ";
    const QString line = state.gameexe + " " + wads + " -deh " + levelDir + "/extra.bex " +
                         unpacked("btsx/btsx.deh") + " -skill 1 -warp 1  -turbo 100";
    // Comparing the whole list of calls fixes the order as well: message, drive, folder, minimize,
    // start, and then the one-shot options. Any additional call fails the test.
    EXPECT_EQ(host.calls, QStringList({"Window holdWadList " + wads, "MessageBox " + wads,
                                       "ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                       "Window minimize", "StartProgram " + line,
                                       "Window recentFoldersChanged"}) +
                              doomOneShotEffects() + QStringList{"Window showActive"});
    // The planned line already held the paths of the unpacked files, so the place of a pack in the
    // cache must be known before it is unpacked.
    EXPECT_EQ(planned, line);
    EXPECT_EQ(readBytes(unpacked("btsx/btsx_b.wad")), levelWad("MAP09"));

    // The response file names the same unpacked files, behind the program.
    forget();
    SaveResponseFile(in, "pack.res", state, host, window);
    // Cutting off the program and the one space behind it leaves the arguments, which the response
    // file holds as a single line ending in CR LF.
    EXPECT_EQ(readBytes(gameDir + "/pack.res"),
              (line.mid(state.gameexe.size() + 1) + "\r\n").toUtf8());
}

TEST_F(PackRunCoreTest, TheBuildRunTakesThePackMapAndItsConUnlessOneIsChosen) {
    chooseGame("duke3d", "DUKE3D.EXE", true);
    writeBytes(levelDir + "/city.map", "level");
    // The length of 4 is given because the bytes hold zeros, which would otherwise end the string
    // after the 7. They are the start of a Build map: version 7 as a little-endian 32-bit number.
    putPack("castle.zip",
            {{"castle.map", QByteArray("\7\0\0\0", 4)}, {"castle.con", "define LEVEL 1\n"}});
    const RunSelection in = choosing({"castle.zip", "city.map"});

    RunBuildEngine(in, state, host, window);
    ASSERT_EQ(host.starts.size(), 1u);
    // The loose city.map again goes before the pack's map, and the pack's CON is joined to /x
    // without a space.
    EXPECT_EQ(host.starts[0].commandLine, state.gameexe + "  -map " + levelDir + "/city.map " +
                                              unpacked("castle.map") + "  /v1 /l /s1 /x" +
                                              unpacked("castle.con"));

    // The user's own CON holds over the pack's.
    forget();
    // The value carries its own leading space, as it is put on the line unchanged.
    state.excon = " /xmine.con";
    RunBuildEngine(in, state, host, window);
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine, state.gameexe + "  -map " + levelDir + "/city.map " +
                                              unpacked("castle.map") + "  /v1 /l /s1 /xmine.con");
}

// Covers the Build run, the Doom run and the saving of a response file, each of which must end
// with a single message that names the pack.
TEST_F(PackRunCoreTest, ABrokenPackStopsEachRunBeforeItAsksOrMovesAnything) {
    for (const bool build : {false, true}) {
        SCOPED_TRACE(build ? "Build run" : "Doom run");
        chooseGame(build ? "duke3d" : "doom2", build ? "DUKE3D.EXE" : "DOOM2.EXE", build);
        writeBytes(levelDir + "/broken.zip", QByteArray(300, 'z'));
        const RunSelection in = choosing({"broken.zip"});
        // Set so that the check after the run can tell whether the one-shot options were touched:
        // a run that stops early must leave them for the next try.
        state.fast = " -fast";
        state.load = " -loadgame ";
        forget();

        EXPECT_TRUE(shownStartLine(in, state).contains(levelDir + "/broken.zip"))
            << "the command-line view says why the run would start nothing";
        if (build)
            RunBuildEngine(in, state, host, window);
        else
            RunDoomEngine(in, state, host, window);

        ASSERT_EQ(host.messages.size(), 1u) << host.calls.join("\n");
        EXPECT_TRUE(host.messages[0].text.contains(levelDir + "/broken.zip"))
            << host.messages[0].text;
        EXPECT_EQ(host.messages[0].title, "Tarvolin");
        // The first call is the message box itself. After it the Doom run still brings its window
        // back to the front, while the Build run does nothing more.
        EXPECT_EQ(host.calls.mid(1), build ? QStringList() : QStringList{"Window showActive"});
        EXPECT_EQ(state.fast, " -fast") << "no option is switched off";
        EXPECT_EQ(state.wad, "");
    }

    chooseGame("doom2", "DOOM2.EXE");
    forget();
    SaveResponseFile(choosing({"broken.zip"}), "broken.res", state, host, window);
    EXPECT_EQ(host.messages.size(), 1u) << host.calls.join("\n");
    EXPECT_FALSE(QFile::exists(gameDir + "/broken.res"));
}

// An archive can open without an error and still hold nothing; this must be reported as damaged,
// not started without levels.
TEST_F(PackRunCoreTest, ADownloadCutShortStartsNothingAndLeavesNothingInTheCache) {
    chooseGame("doom2", "DOOM2.EXE");
    // The RAR5 signature alone: libarchive reads it as an archive holding nothing.
    writeBytes(levelDir + "/cut.rar", QByteArray("Rar!\x1a\x07\x01\x00", 8));
    forget();
    RunDoomEngine(choosing({"cut.rar"}), state, host, window);
    EXPECT_TRUE(host.starts.empty()) << host.calls.join("\n");
    ASSERT_EQ(host.messages.size(), 1u) << host.calls.join("\n");
    EXPECT_TRUE(host.messages[0].text.contains(levelDir + "/cut.rar")) << host.messages[0].text;
    EXPECT_TRUE(host.messages[0].text.contains("damaged or incomplete")) << host.messages[0].text;
    // Passes if the cache root was never made or if it holds no folders; a leftover folder could
    // be taken for an unpacked pack later.
    EXPECT_FALSE(QDir(cacheRoot).exists() &&
                 !QDir(cacheRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        << "no folder in the cache";
}

}  // namespace
