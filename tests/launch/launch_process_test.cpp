// The launches starting a real program: the fakegame helper stands in for the game and
// records the arguments it got and the folder it was started in.
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "launch/launch_fixture.h"

namespace {

// Each test first picks a game with chooseGame, then calls installGame, and reads back through
// onlyRun what the started program recorded. A test that leaves installGame out has no program at
// exe, which is how a failed start is brought about.
class LaunchProcessTest : public RealLaunchFormTest {
  protected:
    // The game's stored program is a copy of the stand-in.
    void installGame() { ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, exe)) << exe.toStdString(); }

    // Resolves symbolic links and dots, so two spellings of one folder compare equal. A path that
    // does not exist gives an empty string.
    static QString real(const QString& path) { return QFileInfo(path).canonicalFilePath(); }
};

TEST_F(LaunchProcessTest, TheDoomEngineRunHandsTheGameItsLevelsAsWholeArguments) {
    frmd2fe& f = chooseGame("doom2", {"big map.wad", "e1.wad", "e1.map"}, "my levels");
    installGame();
    selectLevels({"big map.wad", "e1.wad", "e1.map"});
    // The leading space keeps the option apart from the skill before it: the joined line reads
    // "-skill 1 -fast -warp 1".
    f.state.fast = " -fast";

    f.btnrun->click();

    const FakeGameRun run = onlyRun();
    EXPECT_EQ(real(run.program), real(exe));
    EXPECT_EQ(real(run.cwd), real(gameDir));
    // e1.map was selected too but is left out, because the Doom run lists only WAD files. The
    // spaces in "my levels" and "big map.wad" must not split an argument.
    EXPECT_EQ(run.args, QStringList({"-file", levels + "/big map.wad", levels + "/e1.wad", "-skill",
                                     "1", "-fast", "-warp", "1", "-turbo", "100"}));
    EXPECT_EQ(host.messages.size(), 1u);  // the WAD list only: the start went through
}

TEST_F(LaunchProcessTest, TheBuildEngineRunHandsTheGameItsMaps) {
    frmd2fe& f = chooseGame("duke3d", {"my castle.map", "city.map", "x.wad"}, "my maps");
    installGame();
    selectLevels({"my castle.map", "city.map", "x.wad"});
    f.txtlevel->setText("2");

    f.btnrunbuild->click();

    const FakeGameRun run = onlyRun();
    EXPECT_EQ(real(run.cwd), real(gameDir));
    // The maps come in the order of the list, not of the selection, and x.wad is left out. The 2
    // typed in the level box becomes /l2.
    EXPECT_EQ(run.args, QStringList({"-map", levels + "/city.map", levels + "/my castle.map", "/v1",
                                     "/l2", "/s1"}));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LaunchProcessTest, AWrittenResponseFileStartsTheGameFromItsFolder) {
    frmd2fe& f = chooseGame("doom2", {"big map.wad"}, "my levels");
    installGame();
    selectLevels({"big map.wad"});
    f.txtskill->setText("3");

    f.btnsaveresponse->click();

    const QByteArray written = readFile(gameDir + "/default.res");
    EXPECT_EQ(written, "-file \"" + levels.toLocal8Bit() +
                           "/big map.wad\"   -skill 3 -warp 1  -turbo 100\r\n");
    // One CR LF and one LF in total mean that the single line break is a CR LF and no bare LF
    // stands elsewhere.
    EXPECT_EQ(written.count("\r\n"), 1);
    EXPECT_EQ(written.count('\n'), 1);

    // The list was read before the file was written, so without this there would be no default.res
    // row to find.
    f.fileresponse->Refresh();
    clicks::doubleClick(f.fileresponse, rowOf(f.fileresponse, "default.res"));

    const FakeGameRun run = onlyRun();
    EXPECT_EQ(real(run.cwd), real(gameDir));
    EXPECT_EQ(run.args, QStringList{"@" + gameDir + "/default.res"});
}

TEST_F(LaunchProcessTest, AProgramThatIsNotThereIsToldAndTheLauncherGoesOn) {
    frmd2fe& f = chooseGame("doom2", {"e1.wad"});
    f.state.fast = " -fast";
    f.btnrun->click();
    // The first message is the WAD list, shown before the start is tried; the second is the
    // failure.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[1].text.startsWith("Can not start " + exe + " -file"));
    // The one-time option is cleared even though the start failed, so it does not carry over into
    // the next run.
    EXPECT_TRUE(f.state.fast.isEmpty());
    EXPECT_TRUE(readFakeGameLog(log).empty());
}

}  // namespace
