// "Show the WAD List Before a Run" on the Options menu: ticked, each Doom-engine run shows the
// WAD list first, as the launcher always did; unticked, the run starts at once. The choice is
// kept in the settings file, which gets it only when the user changes it.
#include <QAction>
#include <QMenu>

#include "launch/launch_fixture.h"

namespace {

class WadListOptionTest : public LaunchFormTest {
  protected:
    QAction* tick() const { return form->findChild<QAction*>("mnushowwadlist"); }

    // The tick as the user sees it when the menu opens.
    bool shownTicked() const {
        emit form->mnuoptions->aboutToShow();
        return tick()->isChecked();
    }

    QStringList runAndRecord() {
        host.calls.clear();
        form->btnrun->click();
        return host.calls;
    }
};

TEST_F(WadListOptionTest, UntickedTheRunStartsWithoutTheBoxAndTheNextLauncherKeepsIt) {
    frmd2fe& f = chooseGame("doom2", {"e1.wad"});
    ASSERT_NE(tick(), nullptr);
    EXPECT_EQ(tick()->text(), "Show the WAD List Before a Run");
    EXPECT_TRUE(tick()->isCheckable());
    EXPECT_TRUE(shownTicked());
    selectLevels({"e1.wad"});
    const QString line = exe + " -file " + levels + "/e1.wad   -skill 1 -warp 1  -turbo 100";
    EXPECT_EQ(runAndRecord(), QStringList({"MessageBox -file " + levels + "/e1.wad  ",
                                           "ChangeDrive " + gameDir.left(3),
                                           "ChangeFolder " + gameDir, "StartProgram " + line}));
    EXPECT_FALSE(readFile(iniPath()).contains("[Options]"))
        << "a tick the user left alone is not written";

    tick()->trigger();
    EXPECT_TRUE(readFile(iniPath()).endsWith("\r\n[Options]\r\nshowwadlist=0\r\n"));
    selectLevels({"e1.wad"});
    EXPECT_EQ(runAndRecord(), QStringList({"ChangeDrive " + gameDir.left(3),
                                           "ChangeFolder " + gameDir, "StartProgram " + line}));
    EXPECT_EQ(f.txtfindwads->text(), "-file " + levels + "/e1.wad  ");

    // The next launcher reads it back.
    load();
    form->optdoom2->click();
    EXPECT_FALSE(shownTicked());
    selectLevels({"e1.wad"});
    EXPECT_FALSE(runAndRecord().first().startsWith("MessageBox"));

    // Ticked again, the box is back.
    tick()->trigger();
    EXPECT_TRUE(readFile(iniPath()).endsWith("[Options]\r\nshowwadlist=1\r\n"));
    selectLevels({"e1.wad"});
    EXPECT_EQ(runAndRecord().first(), "MessageBox -file " + levels + "/e1.wad  ");
}

TEST_F(WadListOptionTest, ASettingsFileThatCanNotBeWrittenKeepsTheTickAsItWas) {
    chooseGame("doom2", {"e1.wad"});
    ASSERT_TRUE(QFile::remove(iniPath()));
    ASSERT_TRUE(QDir().mkpath(iniPath()));  // a folder where the file should be
    tick()->trigger();
    ASSERT_FALSE(host.messages.empty());
    EXPECT_TRUE(
        host.messages.back().text.startsWith("The settings could not be saved in " + iniPath()))
        << host.messages.back().text.toStdString();
    EXPECT_TRUE(tick()->isChecked());
}

}  // namespace
