// The network runs without a window: the set-up tools, COMMIT and the internet game, from the
// selection, the profile and the endpoint texts.
#include "launch/run_core_fixture.h"
#include "multiplayer/internet_launch.h"
#include "multiplayer/network_launch.h"
#include "support/qstring_print.h"

namespace {

// Adds the making of a NetworkRun to the run fixture. The tests pass it with the state, host and
// window to playDoomNetwork or playCommit and compare the recorded calls, among which the window's
// own steps appear as "Window ..." entries.
class NetworkRunCoreTest : public RunCoreTest {
  protected:
    // The defaults, an empty address and port 2342, are the case of hosting an internet game; the
    // other connections can leave both out.
    static NetworkRun run(const RunSelection& selection, const QString& connection,
                          const QString& nodes, const QString& com, const QString& play,
                          const QString& phone, const QString& address = {},
                          const QString& port = QStringLiteral("2342")) {
        // Designated initialisers must follow the order in which the members are declared.
        return {.selection = selection,
                .profile = {"Player", "nick", connection, nodes, com, play, phone},
                .endpoint = {.address = address, .port = port}};
    }
};

TEST_F(NetworkRunCoreTest, TheSetUpToolStartsFromTheGameFolderWithTheSlotAskedFor) {
    chooseGame("doom2", "DOOM2.EXE");
    const NetworkRun in =
        run(selecting({"MYMAP.WAD", "other.map"}, 1), "IPX", "4", "2", "Deathmatch", "");
    state.fast = " -fast";
    state.sound = " -opl3 -phase";
    // The switch ends without a slot number, so the run has to ask; the queued "4" becomes
    // "-loadgame 4" in the line.
    state.load = " -loadgame ";
    host.inputs = {"4"};

    playDoomNetwork(in, state, host, window);

    const QString line = gameDir + "/ipxsetup.exe -nodes 4 -Deathmatch -skill 1 -file " + levelDir +
                         "/MYMAP.WAD  -fast -warp 1 -turbo 100 -loadgame 4 -opl3 -phase";
    // The question comes before the drive and folder change, and the one-shot options are cleared
    // only after the start.
    EXPECT_EQ(host.calls, QStringList({"InputBox Enter the numeric savegame slot (0-5)",
                                       "ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                       "StartProgram " + line}) +
                              doomOneShotEffects());
    EXPECT_EQ(host.starts.at(0).style, WindowStyle::NormalFocus);
    EXPECT_EQ(state.counter, 3);
    for (const QString* v : {&state.wad, &state.fast, &state.load}) EXPECT_EQ(*v, "");
}

TEST_F(NetworkRunCoreTest, TheSetUpToolIsRefusedBeforeAnythingMoves) {
    struct Case {
        const char* game;
        QString connection;
        bool levelGone;
        QString message;
    };
    // The last row passes the game and connection checks and fails on its level file; the %1 in
    // its message is filled in below.
    const Case cases[] = {
        {"", "IPX", false, "You must select a game first"},
        {"blood", "IPX", false, "Sorry, multiplayer for Duke/Blood/Shadow Warrior is aviable yet."},
        {"doom", "Modem", false, "Please choose a connection type (IPX, Already, Answer or Dial)."},
        {"doom", "Dial", true, "The level file %1 can not be found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        forget();
        chooseGame(c.game, "GAME.EXE");
        const NetworkRun in = run(selecting({"m.wad"}), c.connection, "2", "1", "Co-Op", "555");
        // Removed after the selection was made, so the run holds a name whose file no longer
        // exists.
        if (c.levelGone) QFile::remove(levelDir + "/m.wad");
        state.fast = " -fast";

        playDoomNetwork(in, state, host, window);

        // The message box is the single call, so neither the drive nor the folder was changed.
        ASSERT_EQ(host.calls.size(), 1) << host.calls.join(" | ").toStdString();
        // Only the row with %1 is altered by the replacement. startsWith leaves room for further
        // text behind the message.
        EXPECT_TRUE(host.messages.at(0).text.startsWith(
            QString(c.message).replace("%1", levelDir + "/m.wad")))
            << host.messages.at(0).text.toStdString();
        EXPECT_EQ(state.fast, " -fast");
        EXPECT_EQ(state.wad, "");
    }
}

TEST_F(NetworkRunCoreTest, CommitGetsItsKeysThenStartsMaximisedWithTheMaps) {
    chooseGame("duke3d", "DUKE3D.EXE", true);
    const NetworkRun in =
        run(selecting({"MYMAP.MAP", "other.wad"}), "Dial", "2", "3", "Altdeath", "555-123");
    state.excon = " /xgame.con";

    playCommit(in, state, host, window);

    EXPECT_EQ(readBytes(gameDir + "/commit.dat"),
              "[Commit]\r\nNUMPLAYERS=2\r\nPHONENUMBER=555-123\r\nCOMMTYPE=2\r\nCONNECTTYPE=0\r\n");
    const QString line = "commit.exe  -map " + levelDir + "/MYMAP.MAP  /xgame.con";
    // The window is minimised after the folder change and before the start, and the one-shot
    // clearing comes last.
    EXPECT_EQ(host.calls, QStringList({"ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                       "Window minimize", "StartProgram " + line}) +
                              buildOneShotEffects());
    EXPECT_EQ(host.starts.at(0).style, WindowStyle::MaximizedFocus);
    // COMMIT uses up the external CON text, which the set-up tool launch leaves in place.
    EXPECT_EQ(state.excon, "");
}

TEST_F(NetworkRunCoreTest, CommitRefusalsAndASettingsFileThatCanNotBeWritten) {
    chooseGame("sw", "SW.EXE", true);
    const RunSelection maps = selecting({"m.map"});
    // An empty program name alone is enough for the first refusal; choosing the game again below
    // restores it for the second.
    state.gameexe.clear();
    playCommit(run(maps, "IPX", "2", "1", "Co-Op", ""), state, host, window);
    chooseGame("sw", "SW.EXE", true);
    playCommit(run(maps, "Internet", "2", "1", "Co-Op", ""), state, host, window);
    EXPECT_EQ(host.messageTexts(),
              QStringList({"You have not chosen a game.", kInternetBuildGames}));
    // Two refusals and two calls: nothing was done besides showing the messages.
    EXPECT_EQ(host.calls.size(), 2);

    forget();
    ASSERT_TRUE(QDir().mkdir(gameDir + "/commit.dat"));
    playCommit(run(maps, "IPX", "4", "1", "Deathmatch", ""), state, host, window);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("The COMMIT settings file " + gameDir +
                                                 "/commit.dat can not be written: "))
        << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.starts.empty());
    // The map list is built afresh from the selection next time, not doubled.
    EXPECT_EQ(state.wad, "");
    // Unticking chkload is one of the steps after a start, so its absence shows that a failed
    // write skips that clearing.
    EXPECT_FALSE(host.calls.contains("Window untick chkload"));
}

TEST_F(NetworkRunCoreTest, TheInternetGameStartsTheEngineWithItsFamilysSwitches) {
    chooseGame("doom2", "chocolate-doom");
    // The later refusal test writes the same content under the name mydoom and is turned away, so
    // it is the file name that tells the engine.
    writeBytes(state.gameexe, "#!/bin/sh\n");
    state.iwad = "/data/freedoom2.wad";
    const NetworkRun in = run(selecting({"e1.wad"}, 2), "Internet", "2", "1", "Deathmatch", "");

    playDoomNetwork(in, state, host, window);

    // With no address the run hosts, hence -server with the node count. The play type "Deathmatch"
    // turns into the engine's lower-case -deathmatch, while the set-up tools get it as typed; the
    // com port is not used.
    const QString line = state.gameexe + " -iwad /data/freedoom2.wad -file " + levelDir +
                         "/e1.wad   -server -privateserver -nodes 2 -port 2342 -deathmatch"
                         " -skill 1 -warp 1  -turbo 100";
    // Unlike a set-up tool run, this one minimises the window before the start and shows it again
    // at the end.
    EXPECT_EQ(host.calls, QStringList({"ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                       "Window minimize", "StartProgram " + line}) +
                              doomOneShotEffects() + QStringList{"Window showActive"});
    EXPECT_EQ(state.counter, 3);
}

TEST_F(NetworkRunCoreTest, TheInternetGameIsRefusedWithWhatToChange) {
    struct Case {
        const char* program;
        QString address, port, nodes;
        QString message;
    };
    // Each row spoils one value and keeps the others valid: the engine, then port 80, which is
    // below 1024, then one player, which is below the 2 needed to host.
    const Case cases[] = {
        {"mydoom", "", "2342", "2", "is not an engine the launcher can start internet games"},
        {"crispy-doom", "", "80", "2", "The port \"80\" is not a number from 1024 to 65535."},
        {"crispy-doom", "", "2342", "1",
         "To host an internet game, choose the number of players, 2 to 8, in Nodes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        forget();
        chooseGame("doom2", c.program);
        writeBytes(state.gameexe, "#!/bin/sh\n");
        const NetworkRun in =
            run(selecting({}), "Internet", c.nodes, "1", "Co-Op", "", c.address, c.port);

        playDoomNetwork(in, state, host, window);

        ASSERT_EQ(host.calls.size(), 1) << host.calls.join(" | ").toStdString();
        EXPECT_TRUE(host.messages.at(0).text.contains(c.message))
            << host.messages.at(0).text.toStdString();
    }
    forget();
    // With the game folder gone, runInternetGame is called directly, to show that it makes this
    // check itself.
    state.gamedir.clear();
    runInternetGame(run(selecting({}), "Internet", "2", "1", "Co-Op", ""), state, host, window);
    EXPECT_EQ(host.calls, QStringList{"MessageBox You have not chosen a game."});
}

// The line the Multiplayer tab shows is the line its button starts, for each kind of run, and
// nothing where the button would start nothing.
TEST_F(NetworkRunCoreTest, ThePlannedLineIsTheLineTheRunStarts) {
    struct Case {
        const char* game;
        const char* program;
        // Chooses the run to compare with: playCommit when true, otherwise playDoomNetwork.
        bool build;
        QString connection;
    };
    const Case cases[] = {
        {"doom2", "DOOM2.EXE", false, "IPX"},
        {"hexen", "HEXEN.EXE", false, "Dial"},
        {"doom2", "chocolate-doom", false, "Internet"},
        {"duke3d", "DUKE3D.EXE", true, "Answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connection.toStdString());
        forget();
        chooseGame(c.game, c.program, c.build);
        writeBytes(state.gameexe, "#!/bin/sh\n");
        state.fast = " -fast";
        // One .wad and one .map are selected, so both kinds of run find a level file of their own.
        const NetworkRun in =
            run(selecting({"a.wad", "b.map"}), c.connection, "2", "1", "Co-Op", "555");
        // Has to be worked out before the run, because the run clears state.fast and other
        // fragments that belong to the line.
        const QString planned = plannedNetworkStartLine(in, state);

        (c.build ? playCommit : playDoomNetwork)(in, state, host, window);

        ASSERT_EQ(host.starts.size(), 1u);
        EXPECT_EQ(host.starts[0].commandLine, planned);
    }
    // The last round left duke3d chosen as a build game. Name and type are set back, so that the
    // empty line is due to the connection "Modem" and not to the game.
    state.nameofgame = "doom2";
    state.gametype.clear();
    EXPECT_EQ(plannedNetworkStartLine(run(selecting({}), "Modem", "2", "1", "Co-Op", ""), state),
              "");
}

}  // namespace
