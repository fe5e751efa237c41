/*
 * Presses the run button of the main window and checks what reaches the recording host: the
 * messages, the change of drive and folder, and the command line. Each test first writes settings
 * and loads the window, mostly through chooseGame, then sets boxes and state fragments by hand and
 * clicks. The launch joins the fragments in form->state with the text boxes, so the expected lines
 * depend on both. Afterwards the tests look at which choices the launch cleared and which it kept.
 * chooseGame has to come first, because it creates the form and empties the host's records.
 */
#include <QCheckBox>
#include <QLineEdit>

#include "launch/launch_fixture.h"

namespace {

class DoomLaunchTest : public LaunchFormTest {
  protected:
    // The worked example's choices: one WAD selected, Fast Monsters, savegame slot 2, skill
    // 4, warp 7, turbo 100; every other option box ticked too, with its fragment.
    void workedChoices() {
        // Needs mymap.wad among the level files given to chooseGame; otherwise rowOf reports a
        // failure and returns -1.
        selectLevels({"mymap.wad"});
        form->txtskill->setText("4");
        form->txtwarp->setText("7");
        // With no level the warp piece is " -warp 7 " with a closing blank, hence the two blanks
        // before -turbo in the expected line.
        form->txtlevel->setText("");
        form->txtturbo->setText("100");
        tick(form->chkfast);
        form->state.fast = " -fast";
        tick(form->chkload);
        form->state.load = " -loadgame 2";
    }
};

TEST_F(DoomLaunchTest, StartsTheWorkedExampleInTheGameFolderAndSwitchesTheOneShotOptionsOff) {
    frmd2fe& f = chooseGame("doom2", {"mymap.wad", "other.wad", "e1.map", "readme.txt"});
    workedChoices();
    // The CON and GRP fragments must not show up in a Doom line, yet the launch has to leave them
    // and their boxes as they are.
    tick(f.chkusecon);
    f.state.excon = " /xgame.con";
    tick(f.chkusegrp);
    f.state.exgrp = " /gaddon.grp";
    f.state.sound = " -opl3 -phase";
    makeFile("WADS/new.wad");  // appears once the list is read again

    f.btnrun->click();

    // One blank closes the file entry and a second stands before the typed levels, which are empty
    // here. " -skill" brings its own, so the full line has three blanks after mymap.wad.
    const QString wads = "-file " + levels + "/mymap.wad  ";
    const QString line =
        exe + " " + wads + " -skill 4 -fast -warp 7  -turbo 100 -loadgame 2" + " -opl3 -phase";
    // Comparing the whole list fixes the order as well as the calls: the drive and folder must be
    // changed before the program starts, and nothing else may be called.
    EXPECT_EQ(host.calls, QStringList({"MessageBox " + wads, "ChangeDrive " + gameDir.left(3),
                                       "ChangeFolder " + gameDir, "StartProgram " + line}));
    EXPECT_EQ(host.messages[0].title, "Tarvolin Front End");
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].style, WindowStyle::NormalFocus);
    EXPECT_EQ(f.txtfindwads->text(), wads);

    // The window is minimised but not hidden, so the user can still get back to it.
    EXPECT_TRUE(f.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(f.isVisible());

    const LauncherState& s = f.state;
    for (const QString* v :
         {&s.wad, &s.extra, &s.demo, &s.nomonsters, &s.fast, &s.respawn, &s.load})
        EXPECT_TRUE(v->isEmpty()) << v->toStdString();
    for (QCheckBox* box : oneShotBoxes())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // What serves more than one launch stays.
    EXPECT_EQ(s.sound, " -opl3 -phase");
    EXPECT_TRUE(f.chksound->isChecked());
    EXPECT_EQ(s.excon, " /xgame.con");
    EXPECT_EQ(s.exgrp, " /gaddon.grp");
    EXPECT_TRUE(f.chkusecon->isChecked());
    EXPECT_TRUE(f.chkusegrp->isChecked());
    EXPECT_EQ(f.txtskill->text(), "4");
    EXPECT_EQ(f.txtwarp->text(), "7");
    EXPECT_EQ(f.txtturbo->text(), "100");
    EXPECT_EQ(f.txtexe->text(), exe);

    // new.wad proves the folder was read again after the start; readme.txt stays filtered out, and
    // the fresh list has no selection.
    EXPECT_EQ(items(f.File1), QStringList({"e1.map", "mymap.wad", "new.wad", "other.wad"}));
    EXPECT_FALSE(anySelected(f.File1));
    EXPECT_EQ(f.Dir1->path(), levels);  // the lists stay where they were
}

TEST_F(DoomLaunchTest, TheNextLaunchCarriesNoneOfTheSwitchedOffOptions) {
    frmd2fe& f = chooseGame("doom", {"a.wad"});
    tick(f.chkpdemo);
    f.state.demo = " -playdemo demo1";
    tick(f.chknomonsters);
    f.state.nomonsters = " -nomonsters";
    tick(f.chkextraparm);
    f.state.extra = " -nosfx";
    f.btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    // "-file  " ends in two blanks and " -nosfx" adds a third. Doom counts in episodes, so Warp 1
    // with an empty Level box becomes "-warp 1 1".
    EXPECT_EQ(host.starts[0].commandLine,
              exe + " -file   -nosfx -playdemo demo1 -skill 1 -nomonsters -warp 1 1 -turbo 100");

    // Nothing is ticked or set between the clicks, so a fragment left over from the first launch
    // would show up in the second line.
    f.btnrun->click();

    ASSERT_EQ(host.starts.size(), 2u);
    EXPECT_EQ(host.starts[1].commandLine, exe + " -file   -skill 1 -warp 1 1 -turbo 100");
}

TEST_F(DoomLaunchTest, ASavegameWithoutASlotIsAskedForAfterTheWadList) {
    struct Case {
        const char* answer;
        const char* end;
    } cases[] = {{"3", " -loadgame 3"}, {"", " -loadgame "}};
    // One window serves both cases. That works because a launch empties the load fragment and
    // unticks its box, so each round sets them anew.
    frmd2fe& f = chooseGame("heretic");
    for (const Case& c : cases) {
        host.calls.clear();
        host.prompts.clear();
        tick(f.chkload);
        f.state.load = " -loadgame ";
        host.inputs.push_back(c.answer);

        f.btnrun->click();

        // The four calls of an ordinary launch plus the InputBox, which comes second. The answer
        // is put behind the fragment: " -loadgame " and "3" give " -loadgame 3", while an empty
        // answer still starts the game with the bare switch.
        ASSERT_EQ(host.calls.size(), 5);
        EXPECT_TRUE(host.calls[0].startsWith("MessageBox -file"));
        EXPECT_EQ(host.calls[1], "InputBox Enter the numeric savegame slot (0-5)");
        EXPECT_EQ(host.prompts[0].title, "Tarvolin Front End");
        EXPECT_EQ(host.calls[4],
                  "StartProgram " + exe + " -file   -skill 1 -warp 1 1 -turbo 100" + c.end);
        EXPECT_TRUE(f.state.load.isEmpty());
        EXPECT_FALSE(f.chkload->isChecked());
    }
}

TEST_F(DoomLaunchTest, WithoutAGameNothingButTheMessageHappens) {
    struct Case {
        const char* what;
        QByteArray ini;
    } cases[] = {
        {"no game chosen", {}},
        {"a program but no folder", "[doom2]\r\nnameofexe=/g/DOOM2.EXE\r\n"},
    };
    for (const Case& c : cases) {
        // A fresh host drops the records of the case before, but also its folders, which must be
        // set again before load().
        host = FakeHost();
        host.folder = programDir.path();
        host.current = workDir.path();
        writeIni(c.ini);
        frmd2fe& f = load();
        // The second case does choose a game, but its section lacks dirofexe, and that counts as
        // no game chosen.
        if (!c.ini.isEmpty()) f.optdoom2->click();
        host.calls.clear();
        tick(f.chkfast);
        f.state.fast = " -fast";

        f.btnrun->click();

        EXPECT_EQ(host.calls, QStringList{"MessageBox You have not chosen a game."}) << c.what;
        EXPECT_EQ(host.messages.back().title, "Tarvolin");
        // This path stops before anything is cleared, unlike a failed start, which does switch the
        // options off.
        EXPECT_EQ(f.state.fast, " -fast");
        EXPECT_TRUE(f.chkfast->isChecked());
        EXPECT_EQ(f.txtfindwads->text(), "Text1");
        EXPECT_FALSE(f.windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(f.isVisible());
    }
}

TEST_F(DoomLaunchTest, AFailedStartIsToldAndTheOptionsAreSwitchedOffAnyway) {
    frmd2fe& f = chooseGame("doom2", {"mymap.wad"});
    workedChoices();
    host.failStart = "No such file or directory";

    f.btnrun->click();

    // The first message is the WAD list, the second the failure. The host records the start even
    // when it fails, so starts[0] holds the line the message must quote.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text,
              "Can not start " + host.starts[0].commandLine + "\n\nNo such file or directory");
    EXPECT_EQ(host.messages[1].title, "Tarvolin");
    EXPECT_TRUE(f.state.fast.isEmpty());
    EXPECT_TRUE(f.state.load.isEmpty());
    EXPECT_FALSE(f.chkfast->isChecked());
    EXPECT_FALSE(f.chkload->isChecked());
    EXPECT_TRUE(f.state.wad.isEmpty());
}

TEST_F(DoomLaunchTest, AGameFolderThatCannotBeEnteredStartsNothing) {
    frmd2fe& f = chooseGame("doom2");
    host.failChangeFolder = "gone";
    f.btnrun->click();
    ASSERT_EQ(host.starts.size(), 0u);
    // The WAD list is shown before the folder is changed, so the failure is again the second
    // message.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[1].text.contains("gone"));
}

TEST_F(DoomLaunchTest, TheEditedProgramTextAndBlankPathsGoInAsTheRulesSay) {
    frmd2fe& f = chooseGame("doom2", {"big map.wad", "plain.wad"}, "my wads");
    selectLevels({"big map.wad", "plain.wad"});
    f.txtexe->setText("/opt/my doom/doom2 -nomusic");
    f.txtextrawads->setText("/x y/extra.wad");

    f.btnrun->click();

    ASSERT_EQ(host.starts.size(), 1u);
    // The blank in the folder name makes both selected paths quoted, each on its own, even
    // plain.wad. The program box and the typed levels go in exactly as written, blanks and all.
    EXPECT_EQ(host.starts[0].commandLine, "/opt/my doom/doom2 -nomusic -file \"" + levels +
                                              "/big map.wad\" \"" + levels +
                                              "/plain.wad\"  /x y/extra.wad -skill 1 -warp 1  "
                                              "-turbo 100");
}

}  // namespace
