// The command line shown below the controls against what the started program receives: the
// fakegame helper stands in for each game, and the view is read and the run pressed through
// the accessibility interfaces of the real controls.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QMenuBar>
#include <QTabWidget>
#include <functional>

#include "app/level_tab/level_browser.h"
#include "launch/launch_fixture.h"
#include "platform/command_line.h"
#include "support/accessible_tree.h"
#include "support/window_controls.h"

namespace {

// One launch to compare: the game's settings section, the files laid out for it, those selected in
// the list and the name of the level folder. Names with a blank check that such a path still
// arrives as one argument.
struct ViewCase {
    const char* name;
    const char* game;
    QStringList files;
    QStringList selected;
    const char* folder;
    // Sets the options through the controls; dialogs are answered by the host.
    std::function<void(frmd2fe&, FakeHost&, const QString& gameDir)> options;
};

using controls::setText;
using controls::shownLine;
using controls::tickBox;

// Resolves symbolic links, so that the program named in the line and the one the helper reports
// compare equal even when one path goes through a link. A path that does not exist gives the empty
// text.
QString real(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

const ViewCase kCases[] = {
    {"doom2_plain_switches_and_a_level_with_a_blank",
     "doom2",
     {"big map.wad", "e1.wad", "e1.map"},
     {"big map.wad", "e1.wad", "e1.map"},
     "my levels",
     [](frmd2fe& f, FakeHost&, const QString&) {
         tickBox(f, "Fast Monsters");
         tickBox(f, "Nomonsters");
         setText(f, "Skill:", "4");
     }},
    {"doom_boxes_extra_levels_and_parameters",
     "doom",
     {"e2.wad"},
     {"e2.wad"},
     "WADS",
     [](frmd2fe& f, FakeHost& host, const QString&) {
         tickBox(f, "Respawn");
         setText(f, "Warp:", "2");
         setText(f, "Level", "3");
         setText(f, "Turbo:", "150");
         setText(f, "More External Levels:", "x.wad y.wad");
         // Queued before the tick, since ticking the box is what asks for the text. The two blanks
         // in it check that the shown line and the started program are split into the same words.
         host.inputs = {"-nosound  -nomusic"};
         tickBox(f, "Extra Parms");
     }},
    {"heretic_savegame_slot_and_no_sound",
     "heretic",
     {"h.wad"},
     {},
     "WADS",
     [](frmd2fe& f, FakeHost& host, const QString&) {
         host.inputs = {"3"};
         tickBox(f, "Load Savegame");
         tickBox(f, "16-Bit Sound");
     }},
    {"hexen_playing_back_a_demo",
     "hexen",
     {"a.wad", "b.WAD"},
     {"b.WAD"},
     "hexen levels",
     [](frmd2fe& f, FakeHost& host, const QString& gameDir) {
         host.chosenFiles = {gameDir + "/demo1.lmp"};
         tickBox(f, "Play Demo");
     }},
    {"duke3d_maps_with_its_switches_and_a_con",
     "duke3d",
     {"my castle.map", "city.map", "x.wad"},
     {"my castle.map", "city.map", "x.wad"},
     "my maps",
     [](frmd2fe& f, FakeHost& host, const QString& gameDir) {
         setText(f, "Level", "2");
         // The file name holds a blank, so the CON file has to come through as a single argument.
         host.chosenFiles = {gameDir + "/MY GAME.CON"};
         tickBox(f, "Use external CON");
         tickBox(f, "Fast Monsters");  // no part of a Build-engine line
     }},
    {"shadow_warrior_without_duke_switches",
     "sw",
     {"sw1.map"},
     {"sw1.map"},
     "WADS",
     [](frmd2fe& f, FakeHost& host, const QString& gameDir) {
         setText(f, "Skill:", "3");
         host.chosenFiles = {gameDir + "/STUFF.GRP"};
         tickBox(f, "Use external GRP");
     }},
    {"blood_recording_a_demo_and_no_map",
     "blood",
     {"b.map"},
     {},
     "WADS",
     [](frmd2fe& f, FakeHost& host, const QString& gameDir) {
         host.chosenFiles = {gameDir + "/take1.dem"};
         tickBox(f, "Record Demo");
     }},
};

// Runs each row of kCases against a real process. The helper program is copied to the game's path,
// and its report gives the arguments as a started program receives them.
class CommandLineViewTest : public RealLaunchFormTest,
                            public ::testing::WithParamInterface<ViewCase> {
  protected:
    // QFile::copy does not overwrite, so nothing may stand at exe yet, or the copy fails and the
    // test with it.
    void installGame() { ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, exe)) << exe.toStdString(); }
};

TEST_P(CommandLineViewTest, TheLineShownIsWhatTheStartedProgramGets) {
    const ViewCase& c = GetParam();
    frmd2fe& f = chooseGame(c.game, c.files, c.folder);
    installGame();
    selectLevels(c.selected);
    c.options(f, host, gameDir);
    // Both queues must be used up. An answer left over means that a box did not open its dialog,
    // and the case would then compare a launch without the option it is there for.
    EXPECT_TRUE(host.inputs.empty() && host.chosenFiles.empty()) << "a dialog did not come";
    // Read before the run is pressed, because a run unticks boxes and the line then changes to
    // that of the next run.
    const QString shown = shownLine(f);
    ASSERT_FALSE(shown.isEmpty());
    // The Doom-engine and the Build-engine games have run buttons of their own, so the caption is
    // taken from the game's entry.
    const QString runCaption = gameBySection(c.game)->runCaption;

    ASSERT_TRUE(accessible::press(accessible::named(&f, runCaption, QAccessible::Button)));

    const FakeGameRun run = onlyRun();
    const QStringList words = splitCommandLine(shown);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(real(words[0]).toStdString(), real(run.program).toStdString());
    // The arguments must match as written; only the program's path goes through real(). The bar
    // keeps the borders between words visible: joined with blanks, one argument "a b" would look
    // the same as the two arguments "a" and "b".
    EXPECT_EQ(words.mid(1).join(u'|').toStdString(), run.args.join(u'|').toStdString());
}

// The row's name becomes the end of the test's name. GoogleTest takes only letters, digits and
// underscores there, and no name twice, which a new row has to respect.
INSTANTIATE_TEST_SUITE_P(GamesOptionsLevels, CommandLineViewTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// These tests read the launches from the host's starts list and compare them with the line as
// whole strings, not word by word.
class CommandLineRowTest : public LaunchFormTest {};

TEST_F(CommandLineRowTest, TheLineFollowsEachChangeAndIsEmptyWithoutAGame) {
    frmd2fe& f = load();
    EXPECT_EQ(shownLine(f), "");
    EXPECT_FALSE(f.btncopycmd->isEnabled());
    EXPECT_EQ(f.txtcmdline->placeholderText(), "Choose a game to see the command line it starts");
    // Destroys the first window, so f must not be used from here on; the rest of the test works
    // with g.
    form.reset();

    frmd2fe& g = chooseGame("doom2", {"e1.wad", "e2.wad"});
    const QString chosen = shownLine(g);
    EXPECT_TRUE(chosen.startsWith(exe + " -file  ")) << chosen.toStdString();
    tickBox(g, "Fast Monsters");
    EXPECT_TRUE(shownLine(g).contains(" -fast")) << shownLine(g).toStdString();
    selectLevels({"e2.wad"});
    EXPECT_TRUE(shownLine(g).contains(levels + "/e2.wad")) << shownLine(g).toStdString();
    // A program typed into the field shows in the line right away; no save is pressed in between.
    setText(g, "EXE:", "/usr/games/other");
    EXPECT_TRUE(shownLine(g).startsWith("/usr/games/other -file ")) << shownLine(g).toStdString();
    tickBox(g, "Fast Monsters");
    EXPECT_FALSE(shownLine(g).contains(" -fast"));

    // A game without a stored program starts nothing: the line goes, and the empty line names
    // the game that is not set up rather than asking for a game to be chosen.
    host.answers = {Answer::No};
    ASSERT_TRUE(accessible::toggle(accessible::named(&g, "Duke3D", QAccessible::RadioButton)));
    EXPECT_EQ(shownLine(g), "");
    EXPECT_FALSE(g.btncopycmd->isEnabled());
    EXPECT_TRUE(g.txtcmdline->placeholderText().startsWith("Duke3D is not set up"))
        << g.txtcmdline->placeholderText().toStdString();
    // The other answer to the question must lead to the same kind of note, now with the caption of
    // the newly chosen game.
    host.answers = {Answer::Yes};
    ASSERT_TRUE(
        accessible::toggle(accessible::named(&g, "Shadow Warrior", QAccessible::RadioButton)));
    EXPECT_TRUE(g.txtcmdline->placeholderText().startsWith("Shadow Warrior is not set up"))
        << g.txtcmdline->placeholderText().toStdString();
}

TEST_F(CommandLineRowTest, BehindTheRunsMessagesTheLineIsTheOneBeingStarted) {
    frmd2fe& f = chooseGame("doom2", {"e1.wad", "e2.wad"});
    selectLevels({"e1.wad", "e2.wad"});
    const QString before = shownLine(f);
    // Makes the start fail, so that the run ends in a second message, which has to quote the line
    // it tried to start.
    host.failStart = "No such file";
    QStringList behind;
    // Called while a message box is up, in the middle of the run, and reads the row at that
    // moment. Two messages give two entries, and both must equal the line read before the press:
    // the row may not yet show what the run has changed.
    host.whileMessageShows = [&](const QString&) { behind << shownLine(f); };

    f.btnrun->click();

    ASSERT_EQ(host.messages.size(), 2u);  // the WAD list, then the failed start
    EXPECT_EQ(behind, QStringList({before, before}));
    EXPECT_TRUE(host.messages[1].text.contains(before)) << host.messages[1].text.toStdString();
}

// The view waits while a run unticks its boxes and reads the list again, and then shows the
// line the next run would start: after a press of the run button (which the view follows as
// it follows every button) and after a double click in the level list (which it does not).
TEST_F(CommandLineRowTest, AfterARunTheLineIsTheOneTheNextRunStarts) {
    struct Case {
        const char* game;
        bool doubleClick;
    };
    for (const Case& c : {Case{"doom2", false}, Case{"doom2", true}, Case{"duke3d", false}}) {
        SCOPED_TRACE(std::string(c.game) + (c.doubleClick ? " double click" : " button"));
        // Called by hand before each round, the first included, and once more by GoogleTest at the
        // end, so TearDown has to bear repeated calls. The host outlives the rounds, so its starts
        // are emptied separately; otherwise the count of two below would include earlier rounds.
        TearDown();
        host.starts.clear();
        frmd2fe& f = chooseGame(c.game, {"e1.wad", "e1.map"});
        const QString level = QString(c.game) == "duke3d" ? "e1.map" : "e1.wad";
        selectLevels({level});
        tickBox(f, "Respawn");
        tickBox(f, "Nomonsters");
        const QString before = shownLine(f);
        // gametype is empty for a Doom-engine game, which picks between the two run buttons. It is
        // filled when the game is chosen, so this has to come after chooseGame.
        QPushButton* button = f.state.gametype.isEmpty() ? f.btnrun : f.btnrunbuild;
        const auto start = [&] {
            if (c.doubleClick)
                File1_DblClick(f.levelView, f, f.host, f.state);
            else
                button->click();
        };

        start();
        const QString after = shownLine(f);
        // The second run goes through the button whichever way the first was started. It shows
        // whether the line read after the first run really foretold the next one.
        button->click();

        ASSERT_EQ(host.starts.size(), 2u);
        EXPECT_EQ(host.starts[0].commandLine, before);
        EXPECT_EQ(host.starts[1].commandLine, after);
        // The switches are checked by name for the Doom engine only; the Build-engine round rests
        // on the two comparisons above. Respawn was ticked first, yet -nomonsters stands before
        // it: the line has its own order and does not follow the order of the ticks.
        if (f.state.gametype.isEmpty()) {
            EXPECT_TRUE(before.contains(" -nomonsters -respawn")) << before.toStdString();
            EXPECT_FALSE(after.contains(" -nomonsters")) << after.toStdString();
        }
    }
}

// On the Multiplayer tab the line is the one its button starts for the chosen game.
TEST_F(CommandLineRowTest, OnTheMultiplayerTabTheLineIsTheNetworkRuns) {
    struct Case {
        const char* game;
        const char* connection;
        const char* address;
        const char* program;  // the game's program, in its folder; empty: the stored one
        const char* startsWith;
    };
    // The two Internet rows differ only in the address: with and without one the game's own
    // program is started, while the IPX and Dial rows of the Doom engine start a separate setup
    // program.
    const Case cases[] = {
        {"doom2", "IPX", "", "", "/ipxsetup.exe -nodes 2 -Deathmatch"},
        {"heretic", "Dial", "", "", "/sersetup.exe -dial "},
        {"doom", "Internet", "", "chocolate-doom", "/chocolate-doom "},
        {"doom", "Internet", "127.0.0.1", "chocolate-doom", "/chocolate-doom "},
        {"duke3d", "IPX", "", "", "commit.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.connection + " " + c.address);
        TearDown();
        host.starts.clear();
        frmd2fe& f = chooseGame(c.game, {"e1.wad", "m1.map"});
        selectLevels({"e1.wad", "m1.map"});
        if (*c.program) {
            const QString program = gameDir + "/" + c.program;
            writeFile(program, "#!/bin/sh\n");
            // Adds the owner's execute bit to the permissions the new file already has, as a file
            // just written is not executable on its own.
            QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
            f.txtexe->setText(program);
        }
        // Read before the tab is changed. The network line must differ from it, and going back to
        // the first tab must bring it back unchanged.
        const QString onePlayer = shownLine(f);
        f.SSTab1->setCurrentIndex(frmd2fe::kMultiplayerTab);
        // setEditText fills the box without choosing an entry of its list, so the line has to
        // follow the text itself.
        f.cboconnect->setEditText(c.connection);
        f.cbonodes->setEditText("2");
        f.cboplaytype->setEditText("Deathmatch");
        f.txtaddress->setText(c.address);
        const QString shown = shownLine(f);
        // An expectation that begins with a slash is a file in the game's folder: "/ipxsetup.exe"
        // becomes gameDir + "/ipxsetup.exe". "commit.exe" has no slash and is compared as it
        // stands.
        const QString head =
            QString(c.startsWith).startsWith('/') ? gameDir + c.startsWith : QString(c.startsWith);
        EXPECT_TRUE(shown.startsWith(head)) << shown.toStdString();
        EXPECT_NE(shown, onePlayer);
        // Back on the first tab, the one-player line again.
        f.SSTab1->setCurrentIndex(frmd2fe::kLevelTab);
        EXPECT_EQ(shownLine(f), onePlayer);
        // The network line was read before this trip to the first tab and back, so finding it in
        // the recorded start also shows that changing tabs left the choices alone.
        f.SSTab1->setCurrentIndex(frmd2fe::kMultiplayerTab);

        (QString(c.game) == "duke3d" ? f.btnbuildmulti : f.btnplay)->click();
        ASSERT_EQ(host.starts.size(), 1u);
        EXPECT_EQ(shown, host.starts[0].commandLine);
    }
}

TEST_F(CommandLineRowTest, OnTheMultiplayerTabWithoutAConnectionTheLineIsEmpty) {
    frmd2fe& f = chooseGame("doom2", {"e1.wad"});
    f.SSTab1->setCurrentIndex(frmd2fe::kMultiplayerTab);
    f.cboconnect->setEditText("");
    EXPECT_EQ(shownLine(f), "");
    EXPECT_FALSE(f.btncopycmd->isEnabled());
    // A game is chosen here, so the note asks for a connection and not for a game: the reason
    // given for an empty line depends on the tab shown.
    EXPECT_EQ(f.txtcmdline->placeholderText(),
              "Choose a connection the game plays over to see the network command line");
}

TEST_F(CommandLineRowTest, CopyAndTheFileMenuPutTheLineOnTheClipboard) {
    frmd2fe& f = chooseGame("heretic", {"h1.wad"});
    selectLevels({"h1.wad"});
    const QString shown = shownLine(f);
    // A known text, so that a copy that does nothing can not pass. It is put back before the menu
    // entry is tried, since the button has by then left the same line on the clipboard.
    QApplication::clipboard()->setText("old");

    ASSERT_TRUE(accessible::press(accessible::named(&f, "Copy", QAccessible::Button)));
    EXPECT_EQ(QApplication::clipboard()->text(), shown);

    QApplication::clipboard()->setText("old");
    QAccessibleInterface* file = accessible::named(f.menuBar(), "File");
    ASSERT_NE(file, nullptr);
    // Searched below the File menu and by its full name, because the button is found under the
    // shorter name "Copy".
    QAccessibleInterface* copy = accessible::find(file, [](QAccessibleInterface* a) {
        return a->text(QAccessible::Name) == "Copy Command Line";
    });
    ASSERT_TRUE(accessible::press(copy));
    EXPECT_EQ(QApplication::clipboard()->text(), shown);
    // Copying must neither bring up a message nor start the game.
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.starts.empty());
}

}  // namespace
