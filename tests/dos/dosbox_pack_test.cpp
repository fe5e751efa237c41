// A DOS game in DOSBox with a level pack chosen: the unpacked WAD and patch reach it through
// the staging drive, under 8.3 names.
#include <QDirIterator>
#include <QLineEdit>

#include "dos/dosbox_fixture.h"
#include "launch/launch_fixture.h"
#include "packs/pack_fixture.h"
#include "settings/settings_file.h"

namespace {

class DosboxPackTest : public RealLaunchFormTest {
  protected:
    DosboxEnvironment dosbox;

    void SetUp() override {
        if (const QString why = DosboxEnvironment::missing(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        if (!haveTool("bsdtar")) GTEST_SKIP() << "bsdtar is not installed";
        RealLaunchFormTest::SetUp();
        dosbox.setUp();
    }
};

TEST_F(DosboxPackTest, TheDosGameOpensTheStagedWadAndPatchOfThePack) {
    frmd2fe& f = chooseGame("doom2", {}, "My Long Level Folder");
    ASSERT_TRUE(QFile::copy(DosboxEnvironment::program("TAILDUMP.EXE"), exe));
    ASSERT_TRUE(WriteSetting(iniPath(), "DOSBox", "usemysettings", "1"));
    const QString src = makeDir("src");
    writeFile(src + "/Final Map Pack.wad", "PWAD of the pack");
    writeFile(src + "/pack.deh", "Patch File for DeHackEd v3.0");
    ASSERT_TRUE(runTool(
        src, "bsdtar",
        {"-cf", levels + "/pack.zip", "--format", "zip", "Final Map Pack.wad", "pack.deh"}));
    // The archive was written after the form came up, so the list has to be read anew before the
    // pack can be selected.
    f.mnurefresh->trigger();
    selectLevels({"pack.zip"});

    f.btnrun->click();
    DosboxEnvironment::waitForEnds(host);

    const QStringList got = QString::fromLocal8Bit(readFile(gameDir + "/TAILDUMP.TXT"))
                                .split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(got.size(), 3) << got.join('\n').toStdString();
    // Blanks are dropped, letters raised and the name cut at eight: Final Map Pack.wad becomes
    // FINALMAP.WAD, while pack.deh fits as it is.
    EXPECT_EQ(got[0], "[ -file D:\\FINALMAP.WAD   -deh D:\\PACK.DEH -skill 1 -warp 1  -turbo 100]");
    EXPECT_EQ(got[1], "FILE D:\\FINALMAP.WAD OK [PWAD of the pack]");
    EXPECT_EQ(got[2], "FILE D:\\PACK.DEH OK [Patch File for DeHackEd v3.0]");
}

}  // namespace
