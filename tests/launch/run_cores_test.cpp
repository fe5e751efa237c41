// The one-player runs and the response files without a window: what each asks of the host and
// does to the window, in order, from the selection and the state alone.
#include "launch/build_launch.h"
#include "launch/doom_launch.h"
#include "launch/response_file.h"
#include "launch/run_core_fixture.h"
#include "support/qstring_print.h"

namespace {

using DoomRunCoreTest = RunCoreTest;

// The whole Doom run in one pass. It pins the order of the calls: everything shown or asked comes
// before the folder is changed, and the window is minimized only just before the start.
TEST_F(DoomRunCoreTest, StartsTheListItShowedWithTheSlotAskedForThenSwitchesOff) {
    chooseGame("doom2", "DOOM2.EXE");
    // notes.txt is chosen but must not reach the line, while E2.WAD must, whatever its case. Three
    // chosen and three more listed make the 6 checked at the end.
    RunSelection in = selecting({"e1.wad", "notes.txt", "E2.WAD"}, 3);
    in.extraWads = "typed.wad";
    state.fast = " -fast";
    state.sound = " -opl3";
    // The switch without a slot makes the run ask. The answer "3" is put behind it, giving
    // -loadgame 3.
    state.load = " -loadgame ";
    host.inputs = {"3"};

    RunDoomEngine(in, state, host, window);

    // Typed WADs go behind the two blanks that end the chosen ones.
    const QString wads = "-file " + levelDir + "/e1.wad " + levelDir + "/E2.WAD  typed.wad";
    const QString line =
        state.gameexe + " " + wads + " -skill 1 -fast -warp 1  -turbo 100 -loadgame 3 -opl3";
    EXPECT_EQ(host.calls, QStringList({"Window holdWadList " + wads, "MessageBox " + wads,
                                       "InputBox Enter the numeric savegame slot (0-5)",
                                       "ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                       "Window minimize", "StartProgram " + line,
                                       "Window recentFoldersChanged"}) +
                              doomOneShotEffects() + QStringList{"Window showActive"});
    EXPECT_EQ(host.starts.at(0).style, WindowStyle::NormalFocus);
    // The settings file did not exist before, so this is all the run wrote: the section and the
    // folder the levels came from.
    EXPECT_EQ(readBytes(state.inifile), "[doom2]\r\nrecent1=" + levelDir.toUtf8() + "\r\n");
    // The WAD list, -fast and the savegame hold for one run. The sound option is not among them
    // and is kept.
    for (const QString* v : {&state.wad, &state.fast, &state.load}) EXPECT_EQ(*v, "");
    EXPECT_EQ(state.sound, " -opl3");
    EXPECT_EQ(state.counter, 6);  // the classic loops ran over the whole list
}

TEST_F(DoomRunCoreTest, TheGameGetsTheListAsTheBoxGaveItBack) {
    chooseGame("doom", "DOOM.EXE");
    const RunSelection in = selecting({"e1.wad"});
    // The window answers with another text than the one it was given. That answer must go both
    // into the message and to the game, so the list first built is no longer used after this step.
    window.heldWadList = "-file held.wad";

    RunDoomEngine(in, state, host, window);

    EXPECT_EQ(host.messageTexts(), QStringList({"-file held.wad"}));
    ASSERT_EQ(host.starts.size(), 1u);
    // Doom's -warp takes two numbers, and an empty level box counts as 1 here. For doom2 the same
    // empty box leaves just a blank. The held text has no blanks at its end, so only one stands
    // before -skill.
    EXPECT_EQ(host.starts[0].commandLine,
              state.gameexe + " -file held.wad -skill 1 -warp 1 1 -turbo 100");
}

TEST_F(DoomRunCoreTest, WithTheWadListBoxSwitchedOffTheListIsHeldButNotShown) {
    chooseGame("doom2", "DOOM2.EXE");
    writeBytes(state.inifile, "[Options]\r\nshowwadlist=0\r\n");
    const RunSelection in = selecting({"e1.wad"});

    RunDoomEngine(in, state, host, window);

    const QString wads = "-file " + levelDir + "/e1.wad  ";
    // The third call is already the folder change, with no message between holding the list and
    // leaving for the game folder.
    EXPECT_EQ(host.calls.mid(0, 3),
              QStringList({"Window holdWadList " + wads, "ChangeDrive " + gameDir.left(3),
                           "ChangeFolder " + gameDir}));
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_TRUE(host.starts[0].commandLine.startsWith(state.gameexe + " " + wads))
        << host.starts[0].commandLine.toStdString();
}

TEST_F(DoomRunCoreTest, RefusalsStartNothingAndTouchNoOption) {
    struct Case {
        const char* name;
        bool chosen;
        bool levelGone;
        bool dataGone;
        QString message;
    };
    // At most one thing is wrong in each case, so each message can be traced to its own check. %1
    // stands for the level file and %2 for the data file.
    const Case cases[] = {
        {"no game", false, false, false, "You have not chosen a game."},
        {"level gone", true, true, false, "The level file %1 can not be found"},
        {"data file gone", true, false, true, "The data file %2 is gone: nothing was started."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        chooseGame("heretic", "HERETIC.EXE");
        // This is the value the state has while no game is chosen. The folders stay set, so it
        // alone must stop the run.
        if (!c.chosen) state.gameexe = "nogame";
        const RunSelection in = selecting({"h1.wad"});
        // selecting() has just made the file, so it is removed afterwards: the level is still
        // chosen but no longer there.
        if (c.levelGone) QFile::remove(levelDir + "/h1.wad");
        // An empty name means that no data file was picked, and then none is looked for.
        state.iwad = c.dataGone ? work.filePath("gone.wad") : QString();
        state.fast = " -fast";

        RunDoomEngine(in, state, host, window);

        ASSERT_EQ(host.messages.size(), 1u);
        // replace() is used because arg() fills the lowest mark it finds: in the message that has
        // only %2 it would put the level file.
        EXPECT_TRUE(host.messages[0].text.startsWith(
            QString(c.message).replace("%1", levelDir + "/h1.wad").replace("%2", state.iwad)))
            << host.messages[0].text.toStdString();
        // Behind the message only the window is brought back. The WAD list was not even held, so
        // the checks come before it is built.
        EXPECT_EQ(host.calls.mid(1), QStringList{"Window showActive"});
        EXPECT_EQ(state.fast, " -fast");
    }
}

TEST_F(DoomRunCoreTest, AFailedStartIsToldRemembersNoFolderAndSwitchesOffAnyway) {
    chooseGame("hexen", "HEXEN.EXE");
    host.failStart = "No such file";

    RunDoomEngine(selecting({"x.wad"}), state, host, window);

    // The first message is the WAD list shown before the start, the second is the failure.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[1].text.contains("No such file"))
        << host.messages[1].text.toStdString();
    EXPECT_FALSE(host.calls.contains("Window recentFoldersChanged"));
    EXPECT_FALSE(QFile::exists(state.inifile));
    // The last nine calls are the eight effects of a Doom run and the return of the window. A
    // failed start ends like a good one, apart from the folder not being remembered.
    EXPECT_EQ(host.calls.mid(host.calls.size() - 9),
              doomOneShotEffects() + QStringList{"Window showActive"});
}

using BuildRunCoreTest = RunCoreTest;

TEST_F(BuildRunCoreTest, StartsMaximisedWithTheMapsAndDropsTheExternalFiles) {
    chooseGame("duke3d", "DUKE3D.EXE", true);
    // Only maps go behind -map, so b.wad is left out, and C.MAP is taken in spite of its capitals.
    RunSelection in = selecting({"a.map", "b.wad", "C.MAP"});
    in.boxes.level = "2";
    state.excon = " /xgame.con";
    state.exgrp = " /gaddon.grp";
    state.demo = " /dDEMO1.DMO";

    RunBuildEngine(in, state, host, window);

    // The demo goes before the level switches, and the CON and GRP files come last. Level "2"
    // gives /l2.
    const QString line = state.gameexe + "  -map " + levelDir + "/a.map " + levelDir +
                         "/C.MAP  /dDEMO1.DMO /v1 /l2 /s1 /xgame.con /gaddon.grp";
    // Unlike the Doom run, this one neither holds nor shows a WAD list, and it does not call the
    // window back at the end.
    EXPECT_EQ(host.calls, QStringList({"ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                       "Window minimize", "StartProgram " + line,
                                       "Window recentFoldersChanged"}) +
                              buildOneShotEffects());
    EXPECT_EQ(host.starts.at(0).style, WindowStyle::MaximizedFocus);
    // Files added for this run must not slip into the next one, so their strings are emptied
    // together with the unticked boxes.
    for (const QString* v : {&state.excon, &state.exgrp, &state.demo, &state.wad})
        EXPECT_EQ(*v, "");
}

TEST_F(BuildRunCoreTest, BloodTakesNoDukeSwitchesAndRefusalsStartNothing) {
    chooseGame("blood", "BLOOD.EXE", true);
    RunBuildEngine(selecting({}), state, host, window);
    ASSERT_EQ(host.starts.size(), 1u);
    // With no map chosen nothing but the program and one blank is left: /v1, /l and /s1 are not
    // given to this game.
    EXPECT_EQ(host.starts[0].commandLine, state.gameexe + " ");

    forget();
    const RunSelection gone = selecting({"gone.map"});
    QFile::remove(levelDir + "/gone.map");
    RunBuildEngine(gone, state, host, window);
    state.gameexe = "nogame";
    // The map is still missing in this second run, but the message speaks of the game, so that is
    // checked first.
    RunBuildEngine(gone, state, host, window);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[0].text.contains(levelDir + "/gone.map"))
        << host.messages[0].text.toStdString();
    EXPECT_EQ(host.messages[1].text, "You have not chosen a game.");
    EXPECT_EQ(host.calls.size(), 2);  // the two messages and nothing else
}

using ResponseCoreTest = RunCoreTest;

TEST_F(ResponseCoreTest, SaveWritesTheDoomLineAndEmptiesOnlyTheWadList) {
    chooseGame("doom2", "DOOM2.EXE");
    const RunSelection in = selecting({"e1.wad"});
    // Left without a slot on purpose. The calls below have no InputBox, and the file ends in the
    // bare switch and its blank.
    state.load = " -loadgame ";
    state.nomonsters = " -nomonsters";

    SaveResponseFile(in, "game.res", state, host, window);

    const QString wads = "-file " + levelDir + "/e1.wad  ";
    EXPECT_EQ(host.calls, QStringList({"Window holdWadList " + wads, "MessageBox " + wads}));
    EXPECT_EQ(readBytes(gameDir + "/game.res"),
              (wads + " -skill 1 -nomonsters -warp 1  -turbo 100 -loadgame \r\n").toUtf8());
    EXPECT_EQ(state.wad, "");
    // Saving is not a run, so an option that a run would use up stays on for the next start.
    EXPECT_EQ(state.nomonsters, " -nomonsters");
}

TEST_F(ResponseCoreTest, SaveRefusalsAndAFileThatCanNotBeWritten) {
    chooseGame("doom2", "DOOM2.EXE");
    const RunSelection in = selecting({"e1.wad"});
    // The folder "missing" does not exist and is not made for the user, so the write fails after
    // the WAD list was shown.
    SaveResponseFile(in, "missing/game.res", state, host, window);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[1].text.startsWith("The response file " + gameDir +
                                                 "/missing/game.res can not be written: "))
        << host.messages[1].text.toStdString();
    EXPECT_EQ(state.wad, "");

    forget();
    // For saving, an empty game folder counts as no game, even though the program is still set.
    // The refusal comes before the WAD list is held.
    state.gamedir.clear();
    SaveResponseFile(in, "game.res", state, host, window);
    EXPECT_EQ(host.calls, QStringList{"MessageBox You have not chosen a game."});
}

TEST_F(ResponseCoreTest, RunStartsTheGameWithTheFileFromItsFolder) {
    chooseGame("doom", "DOOM.EXE");
    // The program is handed in by the caller, and the start uses that text and not the path in the
    // state. The file name has a blank, so its full path is quoted behind the @.
    RunResponseFile("doom.exe", "my game.res", state, host);
    EXPECT_EQ(host.calls, QStringList({"ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                       "StartProgram doom.exe @\"" + gameDir + "/my game.res\""}));
    EXPECT_EQ(host.starts.at(0).style, WindowStyle::MaximizedFocus);

    forget();
    // The state still decides whether a game is chosen, although the program comes as an argument.
    state.gameexe = "nogame";
    RunResponseFile("doom.exe", "my game.res", state, host);
    EXPECT_EQ(host.calls, QStringList{"MessageBox You have not chosen a game."});
}

}  // namespace
