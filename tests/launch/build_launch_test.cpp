/*
 * Presses the run button for the Build-engine games and checks the exact command line, the order
 * of the calls to the host and what is left in the window afterwards. The fixture chooses a game
 * with its level files, the test sets options, and the fake host records each start instead of
 * running a program. Box and option text are two separate things here: a test ticks the box and
 * writes the text into the state itself, and a launch has to clear both. Without a game nothing is
 * cleared, while a failed start clears the options as a good one does.
 */
#include <QCheckBox>
#include <QLineEdit>

#include "launch/launch_fixture.h"

namespace {

class BuildLaunchTest : public LaunchFormTest {
  protected:
    // Options of the Doom engine ticked as well: none may reach a Build-engine line.
    void doomOptionsToo() {
        // Each option has a box and a text in the state, and both are set here so that the checks
        // after the launch have something to find cleared. The sound text, the turbo value and the
        // extra levels are set too, though a launch leaves the first two as they are.
        tick(form->chkfast);
        form->state.fast = " -fast";
        tick(form->chkextraparm);
        form->state.extra = " -nosfx";
        tick(form->chkload);
        form->state.load = " -loadgame 2";
        form->state.sound = " -opl3 -phase";
        form->txtturbo->setText("250");
        form->txtextrawads->setText("extra.wad");
    }
};

TEST_F(BuildLaunchTest, Duke3dStartsMaximisedWithItsMapsAndSwitchesAndDropsEveryOneShotOption) {
    frmd2fe& f = chooseGame("duke3d", {"castle.map", "CITY.MAP", "e1.wad", "z.game"}, "MAPS");
    // Picked in another order than the list shows. The line follows the list, takes CITY.MAP in
    // spite of its capitals and leaves out e1.wad and z.game.
    selectLevels({"CITY.MAP", "castle.map", "e1.wad", "z.game"});
    f.txtwarp->setText("1");
    f.txtlevel->setText("3");
    f.txtskill->setText("2");
    tick(f.chkusecon);
    f.state.excon = " /x" + gameDir + "/MYGAME.CON";
    tick(f.chkusegrp);
    f.state.exgrp = " /gADDON.GRP";
    tick(f.chkrdemo);
    f.state.demo = " /rmydemo";
    doomOptionsToo();
    // Made after the list was read, so it can turn up below only if the launch reads the folder
    // again.
    makeFile("MAPS/new.map");

    f.btnrunbuild->click();

    // The blanks count: each map is followed by one and each switch begins with one, which makes
    // two between CITY.MAP and /rmydemo.
    const QString line = exe + "  -map " + levels + "/castle.map " + levels +
                         "/CITY.MAP  /rmydemo /v1 /l3 /s2 /x" + gameDir + "/MYGAME.CON /gADDON.GRP";
    // Drive and folder have to be changed before the start. The drive passed on is just the first
    // three characters of the game folder.
    EXPECT_EQ(host.calls, QStringList({"ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                       "StartProgram " + line}));
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].style, WindowStyle::MaximizedFocus);
    EXPECT_TRUE(f.windowState() & Qt::WindowMinimized);

    const LauncherState& s = f.state;
    for (const QString* v : {&s.wad, &s.extra, &s.demo, &s.nomonsters, &s.fast, &s.respawn, &s.load,
                             &s.excon, &s.exgrp})
        EXPECT_TRUE(v->isEmpty()) << v->toStdString();
    QList<QCheckBox*> boxes = oneShotBoxes();
    boxes << f.chkusecon << f.chkusegrp;
    for (QCheckBox* box : boxes) EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // Sound is no one-shot option: its text and its box outlast the launch, like the numbers in
    // the boxes.
    EXPECT_EQ(s.sound, " -opl3 -phase");
    EXPECT_TRUE(f.chksound->isChecked());
    EXPECT_EQ(f.txtwarp->text(), "1");
    EXPECT_EQ(f.txtturbo->text(), "250");
    EXPECT_EQ(items(f.File1),
              QStringList({"castle.map", "CITY.MAP", "e1.wad", "new.map", "z.game"}));
    EXPECT_FALSE(anySelected(f.File1));
}

TEST_F(BuildLaunchTest, BloodAndShadowWarriorTakeNoDuke3dSwitches) {
    for (const char* section : {"blood", "sw"}) {
        // A fresh host for each game, so that one start is counted per round; its two folders have
        // to be set again.
        host = FakeHost();
        host.folder = programDir.path();
        host.current = workDir.path();
        frmd2fe& f = chooseGame(section, {"castle.map"}, "MAPS");
        selectLevels({"castle.map"});
        // Duke3D would turn this into /l3. Here the line must end behind the map, with its
        // trailing blank.
        f.txtlevel->setText("3");

        f.btnrunbuild->click();

        ASSERT_EQ(host.starts.size(), 1u) << section;
        EXPECT_EQ(host.starts[0].commandLine, exe + "  -map " + levels + "/castle.map ");
    }
}

TEST_F(BuildLaunchTest, NoMapSelectedLeavesTheMapSwitchOut) {
    frmd2fe& f = chooseGame("duke3d", {"e1.wad"}, "MAPS");
    // A file is selected but it is no map, so the switch depends on the maps found and not on the
    // selection.
    selectLevels({"e1.wad"});
    f.btnrunbuild->click();
    ASSERT_EQ(host.starts.size(), 1u);
    // The boxes at their first texts: warp 1, no level, skill 1.
    EXPECT_EQ(host.starts[0].commandLine, exe + "  /v1 /l /s1");
}

TEST_F(BuildLaunchTest, WithoutAGameOnlyTheMessageIsShown) {
    // Duke3D chosen but not set up, and the offer to set it up declined.
    frmd2fe& f = load();
    host.answers.push_back(Answer::No);
    f.optduke->click();
    ASSERT_EQ(f.state.gameexe, "nogame");
    // Drops what the declined offer left behind, so that the list compared below holds only what
    // the run button did.
    host.calls.clear();
    host.messages.clear();
    tick(f.chkusecon);
    f.state.excon = " /xa.con";

    f.btnrunbuild->click();

    EXPECT_EQ(host.calls, QStringList{"MessageBox You have not chosen a game."});
    EXPECT_EQ(host.messages[0].title, "Tarvolin");
    // The run stopped before the switching off, so the options are still there for the next try.
    EXPECT_EQ(f.state.excon, " /xa.con");
    EXPECT_TRUE(f.chkusecon->isChecked());
    EXPECT_TRUE(f.state.wad.isEmpty());
    EXPECT_FALSE(f.windowState() & Qt::WindowMinimized);
}

TEST_F(BuildLaunchTest, AFailedStartIsToldAndTheOptionsAreSwitchedOffAnyway) {
    frmd2fe& f = chooseGame("duke3d");
    tick(f.chkusegrp);
    f.state.exgrp = " /gADDON.GRP";
    // The host still records the start it refuses, which is why the message can be compared with
    // its command line.
    host.failStart = "Exec format error";

    f.btnrunbuild->click();

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Can not start " + host.starts[0].commandLine + "\n\nExec format error");
    EXPECT_TRUE(f.state.exgrp.isEmpty());
    EXPECT_FALSE(f.chkusegrp->isChecked());
}

}  // namespace
