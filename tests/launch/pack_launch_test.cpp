// The one-player runs with level packs chosen in the level list: what the game is started
// with, what the command-line view and the response file show, and what is refused.
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/frmreadtxt.h"
#include "launch/launch_fixture.h"
#include "packs/pack_fixture.h"

namespace {

// Each test puts packs into the level folder, reads the level list again, chooses levels and
// checks what the scripted host recorded. The pack cache is moved into the test's own work folder,
// so a test can tell from cacheRoot whether anything was unpacked.
class PackLaunchTest : public LaunchFormTest {
  protected:
    std::optional<EnvironmentGuard> cacheHome;
    QString cacheRoot;

    void SetUp() override {
        LaunchFormTest::SetUp();
        // A skip here leaves out the test body, but TearDown still runs. cacheHome is then empty,
        // and resetting an empty optional does nothing.
        if (!haveTool("bsdtar")) GTEST_SKIP() << "bsdtar is not installed";
        cacheHome.emplace("XDG_CACHE_HOME", QFile::encodeName(workDir.filePath("cache")));
        cacheRoot = workDir.filePath("cache/tarvolin/packs");
    }

    void TearDown() override {
        // The base is torn down first, so that whatever it still does sees the test's cache folder
        // and not the user's.
        LaunchFormTest::TearDown();
        cacheHome.reset();
    }

    // A pack in the level folder made of the files given (name, bytes), in that order.
    void putPack(const QString& archive, const QList<std::pair<QString, QByteArray>>& files) {
        // A failed ASSERT leaves only this helper. The test goes on and fails later at the missing
        // archive.
        ASSERT_TRUE(zipOf(makeDir("src/" + archive), levels + "/" + archive, files));
    }

    // The file of the unpacked pack below the cache, found by its path in the pack.
    QString unpacked(const QString& member) const { return unpackedIn(cacheRoot, member); }

    // Needed after each putPack or writeBytes that follows chooseGame, because selectLevels can
    // only choose files that the level list already shows.
    void refresh() { form->mnurefresh->trigger(); }
};

// The order on the line is the rule here: loose WADs, then the pack's WADs, and behind one -deh
// the loose patch before the pack's patch. The readme in the pack goes nowhere on the line.
TEST_F(PackLaunchTest, ThePackWadsFollowTheChosenOnesAndThePatchesComeAsDeh) {
    frmd2fe& f = chooseGame("doom2", {"mymap.wad"});
    writeBytes(levels + "/extra.deh", kPatchText);
    // btsx_e1b.wad stands before btsx_e1a.wad in the zip, so a line sorted by name would fail the
    // test: the order inside the archive has to hold.
    putPack("btsx_e1.zip", {{"btsx/btsx_e1.deh", kPatchText},
                            {"btsx/btsx_e1b.wad", levelWad("MAP09")},
                            {"btsx/btsx_e1a.wad", levelWad("MAP01")},
                            {"btsx/readme.txt", "Back to Saturn X\n"}});
    refresh();
    // Archives and patches are listed among the levels, in one name order.
    EXPECT_EQ(items(f.File1), QStringList({"btsx_e1.zip", "extra.deh", "mymap.wad"}));
    selectLevels({"mymap.wad", "btsx_e1.zip", "extra.deh"});
    // Taken before the run, since the point is that the planned paths already equal those the run
    // makes. unpacked() looks for real files and is therefore asked only after the click.
    const QString shown = f.txtcmdline->text();
    host.calls.clear();

    f.btnrun->click();

    // The WAD list ends in two blanks even when no extra WADs are typed. With the blank that opens
    // " -deh" this makes three on the full line.
    const QString wads = "-file " + levels + "/mymap.wad " + unpacked("btsx/btsx_e1b.wad") + " " +
                         unpacked("btsx/btsx_e1a.wad") + "  ";
    const QString line = exe + " " + wads + " -deh " + levels + "/extra.deh " +
                         unpacked("btsx/btsx_e1.deh") + " -skill 1 -warp 1  -turbo 100";
    EXPECT_EQ(host.calls, QStringList({"MessageBox " + wads, "ChangeDrive " + gameDir.left(3),
                                       "ChangeFolder " + gameDir, "StartProgram " + line}));
    EXPECT_EQ(shown, line) << "the view showed the line before anything was unpacked";
    EXPECT_EQ(readBytes(unpacked("btsx/btsx_e1b.wad")), levelWad("MAP09"));

    // The response file holds the same line, behind the program.
    selectLevels({"mymap.wad", "btsx_e1.zip", "extra.deh"});
    f.btnsaveresponse->click();
    // Cutting exe.size() + 1 characters takes off the program and the one blank behind it, so the
    // file begins with -file.
    EXPECT_EQ(readBytes(gameDir + "/default.res"), (line.mid(exe.size() + 1) + "\r\n").toUtf8());
}

TEST_F(PackLaunchTest, AnEngineThatReadsTheArchiveGetsItAndAPk3IsRefusedToOneThatCanNot) {
    frmd2fe& f = chooseGame("doom2");
    putPack("pack.zip", {{"pack.wad", levelWad()}});
    putPack("patched.zip", {{"patched.wad", levelWad()}, {"patched.deh", kPatchText}});
    putPack("mod.pk3", {{"maps/map01.wad", levelWad()}});
    refresh();
    selectLevels({"pack.zip"});
    // The program named in the box decides how a pack is handed over. The same kind of choice is
    // run as gzdoom here and as crispy-doom further down.
    f.txtexe->setText(gameDir + "/gzdoom");
    host.calls.clear();
    f.btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine,
              gameDir + "/gzdoom -file " + levels + "/pack.zip   -skill 1 -warp 1  -turbo 100");
    EXPECT_FALSE(QDir(cacheRoot).exists()) << "nothing unpacked for an engine that reads zip";
    // A patch inside the zip is no engine's to find there: it comes unpacked, as -deh.
    selectLevels({"patched.zip"});
    // pack.zip is taken out of the choice, so that the expected line holds patched.zip alone.
    f.File1->select(rowOf(f.File1, "pack.zip"), false);
    host.starts.clear();
    f.btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine, gameDir + "/gzdoom -file " + levels +
                                              "/patched.zip   -deh " + unpacked("patched.deh") +
                                              " -skill 1 -warp 1  -turbo 100");

    selectLevels({"mod.pk3"});
    f.txtexe->setText(gameDir + "/crispy-doom");
    // The command-line view already tells of the refusal, before the button is pressed.
    EXPECT_TRUE(f.txtcmdline->text().contains("crispy-doom can not read")) << f.txtcmdline->text();
    host.calls.clear();
    host.messages.clear();
    f.btnrun->click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains("crispy-doom can not read " + levels + "/mod.pk3"))
        << host.messages[0].text;
    EXPECT_EQ(host.messages[0].title, "Tarvolin");
    // Both counts must be zero, so the sum is compared: the refusal comes before the folder is
    // changed, not just before the start.
    EXPECT_EQ(host.calls.filter("StartProgram").size() + host.calls.filter("ChangeFolder").size(),
              0)
        << host.calls.join("\n");
}

TEST_F(PackLaunchTest, ABuildGameTakesThePackMapAndItsConWhenTheUserChoseNone) {
    frmd2fe& f = chooseGame("duke3d", {"city.map"});
    // The length 4 is given because the map's bytes hold zeros. Read as a plain C string, they
    // would end after the first byte.
    putPack("castle.zip",
            {{"castle.map", QByteArray("\7\0\0\0", 4)}, {"castle.con", "define LEVEL 1\n"}});
    refresh();
    selectLevels({"city.map", "castle.zip"});
    f.btnrunbuild->click();
    ASSERT_EQ(host.starts.size(), 1u);
    // The chosen loose map goes before the pack's map, and the pack's CON is joined to /x without
    // a blank. With the level box empty, /l stands without a number.
    EXPECT_EQ(host.starts[0].commandLine, exe + "  -map " + levels + "/city.map " +
                                              unpacked("castle.map") + "  /v1 /l /s1 /x" +
                                              unpacked("castle.con"));
}

TEST_F(PackLaunchTest, ABrokenPackStartsNothingAndSaysWhatToDo) {
    frmd2fe& f = chooseGame("doom2", {"mymap.wad"});
    // 300 equal bytes under a .zip name are listed like a pack but can not be opened as one. The
    // good mymap.wad beside it does not save the run.
    writeBytes(levels + "/broken.zip", QByteArray(300, 'z'));
    refresh();
    selectLevels({"mymap.wad", "broken.zip"});
    host.calls.clear();
    f.btnrun->click();
    ASSERT_EQ(host.calls.size(), 1u) << host.calls.join("\n");
    EXPECT_TRUE(host.messages[0].text.contains(levels + "/broken.zip")) << host.messages[0].text;
    EXPECT_TRUE(host.messages[0].text.contains("Download it again")) << host.messages[0].text;
}

TEST_F(PackLaunchTest, TheTextListShowsThePackTextsAndTheViewerReadsThemWithoutUnpacking) {
    frmd2fe& f = chooseGame("doom2", {"readme.txt"});
    putPack("btsx.zip", {{"btsx/btsx.wad", levelWad()}, {"btsx/btsx.txt", "Back to Saturn X\r\n"}});
    refresh();
    selectLevels({"btsx.zip"});
    // The pack's texts follow the folder's own, each shown as archive, colon and path in the pack.
    // Row 1 below is therefore the text in the zip.
    EXPECT_EQ(items(f.File2), QStringList({"readme.txt", "btsx.zip: btsx/btsx.txt"}));
    f.File2->select(1, true);
    const frmreadtxt* viewer = f.viewerIfOpen();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Reading " + levels + "/btsx.zip: btsx/btsx.txt");
    // The text was packed with \r\n, but the viewer's plain text has a bare \n.
    EXPECT_EQ(viewer->txtfile->toPlainText(), "Back to Saturn X\n");
    EXPECT_FALSE(QDir(cacheRoot).exists()) << "reading the text unpacks nothing";
    // The folder's own text files still open as before.
    f.File2->select(0, true);
    // The same viewer pointer is asked again, so the second text must appear in the window that is
    // already open.
    EXPECT_EQ(viewer->windowTitle(), "Reading " + levels + "/readme.txt");
    // Taking the pack out of the choice must take its rows out of the text list as well.
    f.File1->select(rowOf(f.File1, "btsx.zip"), false);
    EXPECT_EQ(items(f.File2), QStringList({"readme.txt"}));
}

TEST_F(PackLaunchTest, TheOptionsMenuEmptiesTheCache) {
    frmd2fe& f = chooseGame("doom2");
    putPack("pack.zip", {{"pack.wad", levelWad()}});
    refresh();
    selectLevels({"pack.zip"});
    f.btnrun->click();
    // unpacked() gives a text starting with "(not" when the file is not in the cache. Without this
    // check the last one would also pass if the run had unpacked nothing.
    ASSERT_FALSE(unpacked("pack.wad").startsWith("(not")) << "the run unpacked the pack";
    // The run has left its own WAD list message, which would spoil the count below.
    host.messages.clear();
    f.mnuemptypacks->trigger();
    ASSERT_EQ(host.messages.size(), 1u);
    // The number counts packs, and the wording stays plural for one.
    EXPECT_EQ(host.messages[0].text,
              "The level pack cache (" + cacheRoot + ") is empty: 1 unpacked packs removed.");
    EXPECT_TRUE(unpacked("pack.wad").startsWith("(not")) << unpacked("pack.wad");
}

}  // namespace
