// From the main window: a DOS game set up like any other, started through the real DOSBox.
#include <QLineEdit>

#include "dos/dosbox_fixture.h"
#include "launch/launch_fixture.h"
#include "settings/settings_file.h"

namespace {

class DosboxFormTest : public RealLaunchFormTest {
  protected:
    DosboxEnvironment dosbox;

    void SetUp() override {
        if (const QString why = DosboxEnvironment::missing(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        RealLaunchFormTest::SetUp();
        dosbox.setUp();
    }

    QStringList dump() const {
        return QString::fromLocal8Bit(readFile(gameDir + "/TAILDUMP.TXT"))
            .split("\r\n", Qt::SkipEmptyParts);
    }
    void installDosGame() {
        ASSERT_TRUE(QFile::copy(DosboxEnvironment::program("TAILDUMP.EXE"), exe));
        ASSERT_TRUE(WriteSetting(iniPath(), "DOSBox", "usemysettings", "1"));
    }
};

TEST_F(DosboxFormTest, RunHandsTheDosProgramALevelFromOutsideItsFolderAsADosPath) {
    frmd2fe& f = chooseGame("doom2", {"Final Map Pack.wad", "other.wad"}, "My Long Level Folder");
    installDosGame();
    writeFile(levels + "/Final Map Pack.wad", "PWAD of the pack");
    selectLevels({"Final Map Pack.wad"});
    f.txtskill->setText("4");
    f.state.fast = " -fast";

    f.btnrun->click();
    DosboxEnvironment::waitForEnds(host);

    const QStringList got = dump();
    ASSERT_EQ(got.size(), 2) << got.join('\n').toStdString();
    EXPECT_EQ(got[0], "[ -file D:\\FINALMAP.WAD   -skill 4 -fast -warp 1  -turbo 100]");
    EXPECT_EQ(got[1], "FILE D:\\FINALMAP.WAD OK [PWAD of the pack]");
    // The WAD list's own box only: no failure, no error level.
    EXPECT_EQ(host.messages.size(), 1u) << host.messageTexts().join('\n').toStdString();
}

// The line below the controls names what really runs: DOSBox with its configuration, and in
// brackets the DOS line, whose tail is the one the DOS program received.
TEST_F(DosboxFormTest, TheCommandLineViewShowsTheDosboxLineAndTheDosLineThatRun) {
    frmd2fe& f = chooseGame("doom2", {"Final Map Pack.wad"}, "My Long Level Folder");
    installDosGame();
    writeFile(levels + "/Final Map Pack.wad", "PWAD of the pack");
    selectLevels({"Final Map Pack.wad"});
    f.txtskill->setText("4");
    const QString shown = f.txtcmdline->text();
    const qsizetype bracket = shown.indexOf("  [in DOSBox: C:\\");
    ASSERT_GT(bracket, 0) << shown.toStdString();

    f.btnrun->click();
    DosboxEnvironment::waitForEnds(host);
    const QStringList got = dump();
    ASSERT_FALSE(got.isEmpty());
    const QString tail = got[0].mid(1, got[0].size() - 2);
    EXPECT_TRUE(shown.endsWith(tail + "]")) << shown.toStdString() << "\n" << tail.toStdString();
    EXPECT_TRUE(host.calls.contains("StartWatched " + shown.left(bracket)))
        << shown.toStdString() << "\n"
        << host.calls.join('\n').toStdString();
}

TEST_F(DosboxFormTest, ASavedResponseFileRunsWithItsPathsTranslated) {
    frmd2fe& f = chooseGame("doom2", {"Big Level.wad"}, "My Levels");
    installDosGame();
    writeFile(levels + "/Big Level.wad", "the big level");
    selectLevels({"Big Level.wad"});
    f.btnsaveresponse->click();
    f.fileresponse->Refresh();
    host.messages.clear();
    clicks::doubleClick(f.fileresponse, rowOf(f.fileresponse, "default.res"));
    DosboxEnvironment::waitForEnds(host);

    // The dump shows the copy's bytes, its line end included.
    const QStringList got = dump();
    ASSERT_EQ(got.size(), 4) << got.join('\n').toStdString();
    // The game reads a copy with DOS paths; the saved file keeps the host's paths.
    EXPECT_EQ(got[0], "[ @D:\\DEFAULT.RES]");
    EXPECT_EQ(got[1],
              "FILE @D:\\DEFAULT.RES OK [-file D:\\BIGLEVEL.WAD   -skill 1 -warp 1  -turbo 100");
    EXPECT_EQ(got[2], "]");
    EXPECT_EQ(got[3], "FILE D:\\BIGLEVEL.WAD OK [the big level]");
    EXPECT_TRUE(
        readFile(gameDir + "/default.res").contains(levels.toLocal8Bit() + "/Big Level.wad"));
}

}  // namespace
