// A "No" to the question about maps the chosen engine can't run starts nothing; the runs ask
// it after their own checks.
#include "launch/build_launch.h"
#include "launch/doom_launch.h"
#include "launch/run_core_fixture.h"

namespace {

// Adds nothing to the base; the name only groups these tests.
class MapQuestionRunTest : public RunCoreTest {};

TEST_F(MapQuestionRunTest, NoStartsNeitherEngine) {
    // The first round takes the Doom run and the second the Build run, each with a level of its
    // own kind.
    for (bool build : {false, true}) {
        chooseGame(build ? "duke3d" : "doom2", build ? "DUKE3D.EXE" : "chocolate-doom", build);
        const RunSelection in = selecting({build ? "castle.map" : "udmf.wad"});
        // The window's answer to the question is set in advance, here to "No".
        window.mapsConfirmed = false;
        forget();
        if (build)
            RunBuildEngine(in, state, host, window);
        else
            RunDoomEngine(in, state, host, window);
        EXPECT_TRUE(host.starts.empty()) << build;
        // The question must come before the folder is changed and the window minimized, so a "No"
        // leaves both as they were.
        EXPECT_TRUE(host.calls.filter("ChangeFolder").isEmpty()) << build;
        EXPECT_TRUE(host.calls.filter("Window minimize").isEmpty()) << build;

        // The same selection is run again with "Yes", so an earlier refusal must not block a later
        // start.
        window.mapsConfirmed = true;
        forget();
        if (build)
            RunBuildEngine(in, state, host, window);
        else
            RunDoomEngine(in, state, host, window);
        EXPECT_EQ(host.starts.size(), 1u) << build;
    }
}

TEST_F(MapQuestionRunTest, TheRunsOwnChecksComeFirst) {
    chooseGame("doom2", "chocolate-doom");
    RunSelection in = selecting({"a.wad"});
    // "nogame" marks that no game is chosen. The run stops there, before the question is counted.
    state.gameexe = "nogame";
    RunDoomEngine(in, state, host, window);
    EXPECT_EQ(host.messageTexts(), QStringList{"You have not chosen a game."});
    EXPECT_EQ(window.mapQuestions, 0);

    // Sets the game up again, so that the missing level is the only thing left to stop the run.
    chooseGame("doom2", "chocolate-doom");
    in.levels.names = {"gone.wad"};  // removed since the list was read
    forget();
    RunDoomEngine(in, state, host, window);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(window.mapQuestions, 0);

    RunDoomEngine(selecting({"a.wad"}), state, host, window);
    // With both checks passed the question is asked once. The count was still 0 until now, so
    // neither refused run had asked it.
    EXPECT_EQ(window.mapQuestions, 1);
}

}  // namespace
