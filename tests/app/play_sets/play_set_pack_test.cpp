// A play set of a zip pack with a patch, at MAP08 and skill 4, kept across a restart of the
// launcher: the new window's menu starts the line the old window showed and started.
#include "app/play_sets/play_sets_fixture.h"
#include "maps/map_fixture.h"
#include "packs/pack_fixture.h"
#include "support/window_controls.h"

namespace {

class PlaySetPackTest : public PlaySetsTest {
  protected:
    std::optional<EnvironmentGuard> cacheHome;

    void SetUp() override {
        PlaySetsTest::SetUp();
        if (!haveTool("bsdtar")) GTEST_SKIP() << "bsdtar is not installed";
        SKIP_WITHOUT_FREEDOOM();
        cacheHome.emplace("XDG_CACHE_HOME", QFile::encodeName(workDir.filePath("cache")));
    }

    void TearDown() override {
        PlaySetsTest::TearDown();
        cacheHome.reset();
    }

    // crispy-doom with Freedoom as its data file, a zip pack and a patch in the level folder.
    frmd2fe& choosePackGame() {
        gameDir = makeDir("games/doom2");
        exe = gameDir + "/crispy-doom";
        installProgram();
        levels = makeDir("WADS");
        writeBytes(levels + "/fix.deh", kPatchText);
        const QByteArray freedoom2 = fileBytes(kFreedoom2);
        EXPECT_TRUE(zipOf(makeDir("src"), levels + "/eviternity.zip",
                          {{"evi/evi.wad", wadOf(mapLumps(freedoom2, "MAP07", "MAP08"))}}));
        writeIni(QStringLiteral("[doom2]\r\nnameofexe=%1\r\ndirofexe=%2\r\ndriveofexe=%3\r\n"
                                "diroflevels=%4/\r\niwad=%5\r\n")
                     .arg(exe, gameDir, gameDir.left(3), levels, kFreedoom2)
                     .toUtf8());
        frmd2fe& f = load();
        f.gameOption(*gameBySection("doom2"))->click();
        host.calls.clear();
        host.messages.clear();
        return f;
    }
};

}  // namespace

TEST_F(PlaySetPackTest, AZipPackAPatchMap08AndSkill4StartAfterARestartWithTheWindowsLine) {
    frmd2fe& f = choosePackGame();
    selectLevels({"eviternity.zip", "fix.deh"});
    controls::settleMapChoice(f);
    ASSERT_TRUE(controls::pickMap(f, "MAP08"));
    f.txtskill->setText("4");
    EXPECT_EQ(f.txtwarp->text(), "8");
    const QString windowLine = f.txtcmdline->text();
    ASSERT_TRUE(windowLine.contains("-skill 4") && windowLine.contains("-warp 8") &&
                windowLine.contains("fix.deh"))
        << windowLine;

    saveSet("Eviternity MAP08");
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].offered, "eviternity") << "the pack's name is offered";
    const auto saved = store().find("Eviternity MAP08");
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->map.startsWith("MAP08")) << saved->map;
    EXPECT_EQ(saved->skill, "4");
    EXPECT_EQ(saved->dataFile, kFreedoom2);

    f.btnrun->click();
    const QString windowStart = startedLine();
    EXPECT_EQ(windowStart, windowLine);

    restart();
    ASSERT_TRUE(startFromMenu("Eviternity MAP08"));
    // The set's run is the window's line, byte for byte, with the set's own save folder behind
    // it (saves are kept apart once a set exists).
    const QString setStart = startedLine();
    EXPECT_TRUE(setStart.startsWith(windowStart + " -savedir \"")) << setStart;
    EXPECT_TRUE(setStart.endsWith("/saves/Eviternity MAP08\"")) << setStart;
    EXPECT_EQ(setStart.count(" -savedir "), 1) << setStart;
    EXPECT_EQ(host.starts.size(), 1u);
}
