#include "sets/set_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "launch/planned_start.h"
#include "launch/set_saves.h"
#include "platform/command_line.h"
#include "support/file_bytes.h"
#include "support/qstring_print.h"

namespace {

// What the window's readers and the option boxes' actions leave for a run, written out by hand
// for one choice: the game chosen (its set-up's program, folder, drive and data file), the
// files selected in the level list, the boxes typed and the ticks set.
struct WindowChoice {
    RunSelection selection;
    LauncherState state;
};

LauncherState baseState() {
    LauncherState s;
    s.inifile = QStringLiteral("/home/me/.config/tarvolin/TARVOLIN.INI");
    s.counter = 3;
    // What the window still held from its last choice, which the set's replaces.
    s.wad = QStringLiteral("-file stale.wad ");
    s.demo = QStringLiteral(" -playdemo OLD -MAXDEMO 1024 ");
    s.fast = QStringLiteral(" -fast");
    s.sound = QStringLiteral(" -opl3 -phase");
    return s;
}

void expectSameInput(const SetRunInput& got, const WindowChoice& want) {
    const RunSelection& a = got.selection;
    const RunSelection& b = want.selection;
    EXPECT_EQ(a.levels.folder, b.levels.folder);
    EXPECT_EQ(a.levels.names, b.levels.names);
    EXPECT_EQ(a.listed, b.listed);
    EXPECT_EQ(a.extraWads, b.extraWads);
    EXPECT_EQ(
        QStringList({a.boxes.exe, a.boxes.skill, a.boxes.warp, a.boxes.level, a.boxes.turbo}),
        QStringList({b.boxes.exe, b.boxes.skill, b.boxes.warp, b.boxes.level, b.boxes.turbo}));
    const LauncherState& s = got.state;
    const LauncherState& w = want.state;
    auto fields = [](const LauncherState& x) {
        return QStringList{x.wad,     x.sound,    x.fast,       x.nomonsters, x.respawn,
                           x.demo,    x.extra,    x.load,       x.gamedrive,  x.gameexe,
                           x.gamedir, x.gametype, x.nameofgame, x.iwad,       x.excon,
                           x.exgrp,   x.inifile,  x.inibuf,     x.complevel};
    };
    EXPECT_EQ(fields(s), fields(w));
    EXPECT_EQ(s.counter, w.counter);
    // The line the run button would start: byte for byte the window's, and the set's own save
    // folder behind it (Keep Saves Apart is on where the settings file does not say).
    EXPECT_EQ(plannedStartLine(got.selection, got.state),
              withSetSaves(plannedStartLine(b, w), setSavesOf(got.state, a.boxes.exe)));
}

// A set of the game with its program in its folder, on the drive "/" (none without a folder).
PlaySet setOf(const char* name, const char* game, const char* program, const char* folder) {
    PlaySet set;
    set.name = name;
    set.game = game;
    set.program = program;
    set.programFolder = folder;
    set.programDrive = folder[0] ? "/" : "";
    return set;
}

// The window after choosing the game from its set-up (program, folder, drive "/") with no
// tick set and no demo chosen; what the last run left in the state is gone.
LauncherState chosenState(const char* game, const char* kind, const char* exe, const char* folder) {
    LauncherState s = baseState();
    s.wad.clear();
    s.demo.clear();
    s.fast.clear();
    s.sound.clear();
    s.nameofgame = game;
    s.gametype = kind;
    s.gameexe = exe;
    s.gamedir = folder;
    s.gamedrive = folder[0] ? "/" : "";
    return s;
}

struct Case {
    const char* label;
    PlaySet set;
    WindowChoice window;
};

std::vector<Case> windowCases() {
    std::vector<Case> cases;
    {
        // A downloaded pack and a patch with crispy-doom and Freedoom at MAP08, skill 4; a WAD
        // left out by its tick.
        PlaySet set = setOf("Eviternity", "doom2", "/usr/games/crispy-doom", "/usr/games");
        set.dataFile = "/usr/share/games/doom/freedoom2.wad";
        set.levelFolder = "/home/me/wads";
        set.files = {{"eviternity.zip", true}, {"skip.wad", false}, {"fix.deh", true}};
        set.skill = "4";
        set.warp = "8";
        set.map = "MAP08";
        set.fast = true;
        set.complevel = "9";
        WindowChoice w{.selection = {.levels = {"/home/me/wads", {"eviternity.zip", "fix.deh"}},
                                     .listed = 3,
                                     .extraWads = "",
                                     .boxes = {"/usr/games/crispy-doom", "4", "8", "", "100"}},
                       .state = chosenState("doom2", "", "/usr/games/crispy-doom", "/usr/games")};
        w.state.iwad = "/usr/share/games/doom/freedoom2.wad";
        w.state.fast = " -fast";
        w.state.complevel = "9";
        cases.push_back({"a pack and a patch with a native engine", set, w});
    }
    {
        // The DOS game in its folder, the order of two WADs turned round, every Doom tick.
        PlaySet set = setOf("Dos", "doom", "DOOM.EXE", "/games/doom");
        set.levelFolder = "/games/doom/levels";
        set.files = {{"second.wad", true}, {"first.wad", true}};
        set.extraWads = "C:\\MORE.WAD";
        set.skill = "3";
        set.warp = "2";
        set.level = "5";
        set.turbo = "150";
        set.nomonsters = set.respawn = set.sound = true;
        set.extraParms = true;
        set.extraText = "-nomusic";
        set.loadGame = true;
        set.loadSlot = "4";
        WindowChoice w{.selection = {.levels = {"/games/doom/levels", {"second.wad", "first.wad"}},
                                     .listed = 2,
                                     .extraWads = "C:\\MORE.WAD",
                                     .boxes = {"DOOM.EXE", "3", "2", "5", "150"}},
                       .state = chosenState("doom", "", "DOOM.EXE", "/games/doom")};
        w.state.nomonsters = " -nomonsters";
        w.state.respawn = " -respawn";
        w.state.sound = " -opl3 -phase";
        w.state.extra = " -nomusic";
        w.state.load = " -loadgame 4";
        cases.push_back({"a DOS game with every option", set, w});
    }
    {
        // A Build game with its maps and an external CON and GRP file (the GRP's box clear).
        PlaySet set = setOf("Duke", "duke3d", "eduke32", "/games/duke 3d");
        set.levelFolder = "/games/duke 3d/maps";
        set.files = {{"e1l9.map", true}, {"other.map", true}};
        set.con = {"/games/duke 3d/my game.con", true};
        set.grp = {"/games/duke 3d/extra.grp", false};
        set.skill = "2";
        set.warp = "1";
        set.level = "9";
        WindowChoice w{.selection = {.levels = {"/games/duke 3d/maps", {"e1l9.map", "other.map"}},
                                     .listed = 2,
                                     .extraWads = "",
                                     .boxes = {"eduke32", "2", "1", "9", "100"}},
                       .state = chosenState("duke3d", "duke", "eduke32", "/games/duke 3d")};
        w.state.excon = " /x\"/games/duke 3d/my game.con\"";
        cases.push_back({"a Build game with a CON file", set, w});
    }
    {
        // A set with no program: the run says no game is chosen, as the window does.
        WindowChoice w{.selection = {.levels = {"", {}},
                                     .listed = 0,
                                     .extraWads = "",
                                     .boxes = {"", "1", "1", "", "100"}},
                       .state = chosenState("heretic", "", "nogame", "")};
        cases.push_back({"no program", setOf("Empty", "heretic", "", ""), w});
    }
    return cases;
}

}  // namespace

TEST(SetRun, ASetGivesTheRunInputOfTheSameChoiceInTheWindow) {
    for (const Case& c : windowCases()) {
        SCOPED_TRACE(c.label);
        const SetRunInput in = setRunInput(c.set, baseState());
        expectSameInput(in, c.window);
        // The run knows its set: its saves are kept under the set's name.
        EXPECT_EQ(in.state.playSet, c.set.name);
    }
}

// "Save as Play Set" keeps the window's choice; starting the set gives that choice back.
TEST(SetRun, TheSetOfAChoiceRunsAsTheChoice) {
    for (Case c : windowCases()) {
        SCOPED_TRACE(c.label);
        const PlaySet set = playSetOf("Kept", c.window.selection, c.window.state);
        EXPECT_EQ(set.name, "Kept");
        EXPECT_EQ(set.files.size(), c.window.selection.levels.names.size());
        // A set holds the chosen files only: the list's other files are not counted.
        c.window.selection.listed = int(set.files.size());
        expectSameInput(setRunInput(set, baseState()), c.window);
    }
    // The demo chosen for the last run is no part of the set.
    LauncherState withDemo = chosenState("doom2", "", "crispy-doom", "/g");
    withDemo.demo = " -playdemo RUN1 -MAXDEMO 1024 ";
    EXPECT_TRUE(setRunInput(playSetOf("D", {}, withDemo), withDemo).state.demo.isEmpty());
}

TEST(SetRun, TheOfferedNameIsThatOfTheFirstPackElseOfTheFirstFile) {
    const struct {
        QStringList names;
        const char* offered;
    } cases[] = {
        {{"fix.deh", "eviternity.zip", "other.pk3"}, "eviternity"},
        {{"a.wad", "btsx_e1.v2.7Z"}, "btsx_e1.v2"},
        {{"sunlust.wad", "fix.deh"}, "sunlust"},
        {{"e1l9.map"}, "e1l9"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        RunSelection choice;
        choice.levels = {"/w", c.names};
        EXPECT_EQ(offeredSetName(choice), c.offered) << c.names.join(',').toStdString();
    }
}

TEST(SetRun, TheSetsOrderIsTheLinesOrder) {
    PlaySet set;
    set.game = "doom2";
    set.program = "/usr/games/crispy-doom";
    set.programFolder = "/usr/games";
    set.levelFolder = "/w";
    set.files = {{"b.wad", true}, {"a.wad", true}};
    const SetRunInput forward = setRunInput(set, {});
    std::swap(set.files[0], set.files[1]);
    const SetRunInput back = setRunInput(set, {});
    EXPECT_TRUE(
        plannedStartLine(forward.selection, forward.state).contains("-file /w/b.wad /w/a.wad "));
    EXPECT_TRUE(plannedStartLine(back.selection, back.state).contains("-file /w/a.wad /w/b.wad "));
}

TEST(SetRun, GonePartsAreNamedAndNothingElse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString levels = dir.filePath("levels");
    ASSERT_TRUE(QDir().mkpath(levels));
    for (const char* name : {"engine", "data.wad", "levels/a.wad", "levels/b.wad", "my.con"})
        writeBytes(dir.filePath(name), "x");
    PlaySet set;
    set.name = "Kept";
    set.program = dir.filePath("engine") + " -nosound";
    set.dataFile = dir.filePath("data.wad");
    set.levelFolder = levels;
    set.files = {{"a.wad", true}, {"b.wad", true}, {"unticked.wad", false}};
    set.con = {dir.filePath("my.con"), true};
    set.grp = {dir.filePath("unticked.grp"), false};
    EXPECT_TRUE(goneSetParts(set).isEmpty());
    EXPECT_TRUE(goneSetMessage(set).isEmpty());

    ASSERT_TRUE(QFile::remove(dir.filePath("levels/b.wad")));
    EXPECT_EQ(goneSetMessage(set), "The play set \"Kept\" can not start: this file has gone:\n" +
                                       QDir::toNativeSeparators(levels + "/b.wad"));
    ASSERT_TRUE(QFile::remove(dir.filePath("engine")));
    ASSERT_TRUE(QFile::remove(dir.filePath("data.wad")));
    ASSERT_TRUE(QFile::remove(dir.filePath("my.con")));
    EXPECT_EQ(goneSetParts(set), QStringList({dir.filePath("engine"), dir.filePath("data.wad"),
                                              levels + "/b.wad", dir.filePath("my.con")}));
    EXPECT_TRUE(goneSetMessage(set).contains("these files have gone:\n"));
    // A folder where the file was is no file.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("data.wad")));
    EXPECT_TRUE(goneSetParts(set).contains(dir.filePath("data.wad")));
}

// The set-up stores a program in a folder with blanks as it stands, unquoted, and the start
// finds it by the text up to each blank in turn: the set's program is there as the start finds
// it, and gone only when no such text names a file.
TEST(SetRun, AProgramInAFolderWithBlanksIsFoundAsTheStartFindsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("doom two/bin")));
    writeBytes(dir.filePath("doom two/bin/doom2"), "x");
    const QString program = dir.filePath("doom two/bin/doom2");
    const struct {
        QString text;
        QString folder;
        QStringList gone;
    } rows[] = {
        {program, {}, {}},
        {program + "  -nosound -width 640", {}, {}},
        {"  " + program, {}, {}},
        {quoteArgument(program) + " -nosound", {}, {}},
        {"bin/doom2 -nosound", dir.filePath("doom two"), {}},
        {dir.filePath("doom two/bin/doom3 -nosound"), {}, {dir.filePath("doom")}},
        {quoteArgument(dir.filePath("doom two/bin/doom3")),
         {},
         {dir.filePath("doom two/bin/doom3")}},
    };
    for (const auto& row : rows) {
        PlaySet set;
        set.name = "Blanks";
        set.program = row.text;
        set.programFolder = row.folder;
        EXPECT_EQ(goneSetParts(set), row.gone) << row.text.toStdString();
    }
}
