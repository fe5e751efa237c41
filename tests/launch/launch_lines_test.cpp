/*
 * Checks the functions that join command lines, without a window or a host: the WAD list, the warp
 * switch, the Doom and Build lines and the response file texts. Most tests walk a table of inputs
 * and exact expected strings, so blanks count as much as words. The Doom and Build inputs are
 * built with the real wadList and levelEntries, so a change in those joins also shifts the
 * expected full lines. Most pieces bring their own leading blank, which explains the double and
 * triple blanks.
 */
#include "launch/launch_lines.h"

#include <gtest/gtest.h>

// The joins with Windows separators, so the lines read as the user sees them there.
namespace {

// Passed in as the separator, so the expected strings are the same on whatever system runs the
// tests.
constexpr QChar kBack = u'\\';

// The levels pair a folder with the names selected in it; extra is the text typed by hand, and
// what is printed when the case fails.
struct WadCase {
    const char* what;
    LevelSelection levels;
    const char* extra;
    const char* expected;
};

class WadListTest : public ::testing::TestWithParam<WadCase> {};

TEST_P(WadListTest, Joins) {
    const WadCase& c = GetParam();
    EXPECT_EQ(wadList(c.levels, c.extra, kBack), QString::fromUtf8(c.expected)) << c.what;
}

// The list is "-file ", each kept entry with a blank behind it, one more blank, then the typed
// text. E1.WAD and e2.wad thus give "-file ...E1.WAD ...e2.wad  X.WAD". A name is kept when its
// last three letters are WAD in either case, without asking for a dot, so a file called just WAD
// counts and AD does not. The separator is added even behind "C:\", which gives two backslashes.
// Quotes go around selected paths that hold a blank, never around the typed text.
INSTANTIATE_TEST_SUITE_P(
    Levels, WadListTest,
    ::testing::Values(
        WadCase{"nothing selected: the switch and two blanks", {"C:\\LEVELS", {}}, "", "-file  "},
        WadCase{"WAD files in list order, maps left out, the typed levels behind one blank",
                {"C:\\LEVELS", {"E1.WAD", "e2.wad", "E3.MAP"}},
                "X.WAD",
                "-file C:\\LEVELS\\E1.WAD C:\\LEVELS\\e2.wad  X.WAD"},
        WadCase{
            "a drive's root keeps its backslash", {"C:\\", {"E1.WAD"}}, "", "-file C:\\\\E1.WAD  "},
        WadCase{
            "only maps and saved games: no entry", {"C:\\L", {"a.map", "b.game"}}, "", "-file  "},
        WadCase{"a path with a blank stays one file",
                {"C:\\MY WADS", {"big map.wad", "plain.wad"}},
                "",
                "-file \"C:\\MY WADS\\big map.wad\" \"C:\\MY WADS\\plain.wad\"  "},
        WadCase{"typed levels go in as typed",
                {"C:\\L", {}},
                "d:\\my wads\\x.wad y.wad",
                "-file  d:\\my wads\\x.wad y.wad"},
        WadCase{
            "a short name is compared whole", {"C:\\L", {"AD", "WAD"}}, "", "-file C:\\L\\WAD  "}));

// For a native engine a list with nothing but blanks or tabs behind -file becomes empty. Once
// there is a file, the text comes back unchanged, double blanks included.
TEST(WadListForProgram, AKnownNativeEngineGetsNoEmptyFileSwitch) {
    struct Case {
        const char* list;
        bool native;
        const char* expected;
    } cases[] = {
        {"-file  ", true, ""},
        {"-file  \t ", true, ""},
        {"-file C:\\L\\A.WAD  ", true, "-file C:\\L\\A.WAD  "},
        {"-file  x.wad", true, "-file  x.wad"},  // a level typed by hand is a file
        {"-file  ", false, "-file  "},           // DOS programs and unknown ones: as always
        {"-file C:\\L\\A.WAD  ", false, "-file C:\\L\\A.WAD  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wadListForProgram(c.list, c.native), QString(c.expected))
            << c.list << (c.native ? " native" : " other");
}

// The plain join is " -warp ", the warp text, a blank and the level, so 7 with no level ends in a
// blank. An episodic game with a single number and a blank level gets map 1: "2" and " " give "
// -warp 2 1". "1 3" already names the map and gets nothing added. A blank warp text drops the
// switch even when a level is given.
TEST(WarpSwitch, EmptyBoxesGiveSwitchesTheEnginesRead) {
    struct Case {
        const char* warp;
        const char* level;
        bool episodic;
        const char* expected;
    } cases[] = {
        // The classic join where the engines read it right.
        {"7", "", false, " -warp 7 "},
        {"1", "3", true, " -warp 1 3"},
        {"1", "3", false, " -warp 1 3"},
        {"1 3", "", true, " -warp 1 3 "},  // episode and map typed in the Warp box
        // Doom and Heretic: one number and no level warp to the episode's first map.
        {"1", "", true, " -warp 1 1"},
        {"2", " ", true, " -warp 2 1"},
        // No warp number: no switch, whatever the Level box holds.
        {"", "", false, ""},
        {"", "", true, ""},
        {"  ", "3", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(warpSwitch(c.warp, c.level, c.episodic), QString(c.expected))
            << "warp '" << c.warp << "' level '" << c.level << "' episodic " << c.episodic;
    // The name is compared with its case, so "Doom" is not episodic; callers must pass the
    // lower-case section name.
    for (const char* game : {"doom", "heretic"}) EXPECT_TRUE(isEpisodicGame(game)) << game;
    for (const char* game : {"doom2", "hexen", "duke3d", "", "Doom"})
        EXPECT_FALSE(isEpisodicGame(game)) << game;
}

struct DoomCase {
    const char* what;
    DoomLaunch in;
    const char* expected;
};

// The level and episodic fields keep their defaults, so the warp piece is " -warp 7 " and two
// blanks stand before -turbo.
DoomLaunch workedDoom() {
    DoomLaunch in;
    in.exe = "C:\\DOOM2\\DOOM2.EXE";
    in.wadList = wadList({"E:\\WADS", {"mymap.wad"}}, "", kBack);
    in.fast = " -fast";
    in.load = " -loadgame 2";
    in.skill = "4";
    in.warp = "7";
    in.turbo = "100";
    return in;
}

// Base for the variants made by with(): no file selected, no option fragment set, and the game not
// episodic until a case says so.
DoomLaunch initialDoom() {
    DoomLaunch in;
    in.exe = "C:\\DOOM\\DOOM.EXE";
    in.wadList = wadList({"C:\\L", {}}, "", kBack);
    in.skill = "1";
    in.warp = "1";
    in.turbo = "100";
    return in;
}

// Works on a copy and returns it, so calls can be nested to change several fields and no case
// affects another.
template <typename T>
DoomLaunch with(DoomLaunch in, T DoomLaunch::*field, const T& value) {
    in.*field = value;
    return in;
}

// Needed for string literals: the template would deduce QString from the field but a char array
// from the value, and so would not match.
DoomLaunch with(DoomLaunch in, QString DoomLaunch::*field, const char* value) {
    return with<QString>(std::move(in), field, QString(value));
}

// Sets the optional pieces all at once, so the case that uses it pins their order in the line.
DoomLaunch everything() {
    DoomLaunch in = initialDoom();
    in.extra = " -nosfx";
    in.demo = " -playdemo demo1";
    in.nomonsters = " -nomonsters";
    in.fast = " -fast";
    in.respawn = " -respawn";
    in.level = "3";
    in.load = " -loadgame 1";
    in.sound = " -sb16";
    return in;
}

class DoomLineTest : public ::testing::TestWithParam<DoomCase> {};

TEST_P(DoomLineTest, Joins) {
    const DoomCase& c = GetParam();
    EXPECT_EQ(doomCommandLine(c.in), QString::fromUtf8(c.expected)) << c.what;
}

// The order is program, WAD list, extra, demo, skill, nomonsters, fast, respawn, warp, turbo,
// load, sound. An unset fragment leaves no gap, but -skill is written even when its box is empty:
// " -skill " followed by " -warp x y " gives two blanks between them. An empty WAD list still
// leaves the blank behind the program, so two blanks come before -skill there.
INSTANTIATE_TEST_SUITE_P(
    Lines, DoomLineTest,
    ::testing::Values(
        DoomCase{"the worked example", workedDoom(),
                 "C:\\DOOM2\\DOOM2.EXE -file E:\\WADS\\mymap.wad   -skill 4 -fast -warp 7  -turbo "
                 "100 -loadgame 2"},
        DoomCase{"the boxes at their first texts and nothing set", initialDoom(),
                 "C:\\DOOM\\DOOM.EXE -file   -skill 1 -warp 1  -turbo 100"},
        DoomCase{"episode and map behind -warp", with(initialDoom(), &DoomLaunch::level, "3"),
                 "C:\\DOOM\\DOOM.EXE -file   -skill 1 -warp 1 3 -turbo 100"},
        DoomCase{"no slot: the switch ends the line but for the sound",
                 with(with(initialDoom(), &DoomLaunch::load, " -loadgame "), &DoomLaunch::sound,
                      " -sb16"),
                 "C:\\DOOM\\DOOM.EXE -file   -skill 1 -warp 1  -turbo 100 -loadgame  -sb16"},
        DoomCase{"every piece in its place", everything(),
                 "C:\\DOOM\\DOOM.EXE -file   -nosfx -playdemo demo1 -skill 1 -nomonsters -fast "
                 "-respawn -warp 1 3 -turbo 100 -loadgame 1 -sb16"},
        DoomCase{"the boxes go in unchecked",
                 with(with(with(initialDoom(), &DoomLaunch::skill, ""), &DoomLaunch::warp, "x y"),
                      &DoomLaunch::exe, "C:\\My Games\\doom.exe"),
                 "C:\\My Games\\doom.exe -file   -skill  -warp x y  -turbo 100"},
        DoomCase{"Doom's first texts: the first map of the episode",
                 with(initialDoom(), &DoomLaunch::episodic, true),
                 "C:\\DOOM\\DOOM.EXE -file   -skill 1 -warp 1 1 -turbo 100"},
        DoomCase{"an empty Warp box: no warp switch",
                 with(with(initialDoom(), &DoomLaunch::episodic, true), &DoomLaunch::warp, ""),
                 "C:\\DOOM\\DOOM.EXE -file   -skill 1 -turbo 100"},
        DoomCase{"no WAD list: the program, its blank, the switches",
                 with(initialDoom(), &DoomLaunch::wadList, ""),
                 "C:\\DOOM\\DOOM.EXE  -skill 1 -warp 1  -turbo 100"}));

struct BuildCase {
    const char* what;
    BuildLaunch in;
    const char* expected;
};

// The program stays DUKE3D.EXE whichever flag is given, so the cases show that duke3d alone
// decides about /v, /l and /s, not the file name. Warp goes to /v, level to /l and skill to /s: 1,
// 3 and 2 give "/v1 /l3 /s2".
BuildLaunch workedBuild(bool duke3d, QStringList names) {
    BuildLaunch in;
    in.exe = "D:\\DUKE3D\\DUKE3D.EXE";
    in.maps = levelEntries({"D:\\MAPS", names}, "MAP", kBack);
    in.duke3d = duke3d;
    in.warp = "1";
    in.level = "3";
    in.skill = "2";
    in.excon = " /xD:\\DUKE3D\\MYGAME.CON";
    return in;
}

// No level is set, and unlike an empty Warp box in the Doom line this does not drop the switch: a
// bare /l is written.
BuildLaunch initialDuke() {
    BuildLaunch in;
    in.exe = "D:\\DUKE3D\\DUKE3D.EXE";
    in.duke3d = true;
    in.warp = "1";
    in.skill = "1";
    in.demo = " /dDEMO1.DMO";
    in.exgrp = " /gADDON.GRP";
    return in;
}

class BuildLineTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildLineTest, Joins) {
    const BuildCase& c = GetParam();
    EXPECT_EQ(buildCommandLine(c.in), QString::fromUtf8(c.expected)) << c.what;
}

// The map list begins with " -map " and ends with a blank, and the next piece adds its own, hence
// two blanks on either side of it. Without maps the whole piece goes, -map included. The demo
// comes before the Duke3D switches, the CON and GRP pieces after them.
INSTANTIATE_TEST_SUITE_P(
    Lines, BuildLineTest,
    ::testing::Values(
        BuildCase{"the worked example", workedBuild(true, {"castle.map"}),
                  "D:\\DUKE3D\\DUKE3D.EXE  -map D:\\MAPS\\castle.map  /v1 /l3 /s2 "
                  "/xD:\\DUKE3D\\MYGAME.CON"},
        BuildCase{"Blood: no Duke3D switches", workedBuild(false, {"castle.map"}),
                  "D:\\DUKE3D\\DUKE3D.EXE  -map D:\\MAPS\\castle.map  /xD:\\DUKE3D\\MYGAME.CON"},
        BuildCase{"no map: the program, one blank, the next piece", workedBuild(true, {}),
                  "D:\\DUKE3D\\DUKE3D.EXE  /v1 /l3 /s2 /xD:\\DUKE3D\\MYGAME.CON"},
        BuildCase{"two maps behind one switch, either case, the WAD left out",
                  workedBuild(false, {"castle.map", "CITY.MAP", "e1.wad"}),
                  "D:\\DUKE3D\\DUKE3D.EXE  -map D:\\MAPS\\castle.map D:\\MAPS\\CITY.MAP  "
                  "/xD:\\DUKE3D\\MYGAME.CON"},
        BuildCase{"a map path with a blank is quoted", workedBuild(false, {"my castle.map"}),
                  "D:\\DUKE3D\\DUKE3D.EXE  -map \"D:\\MAPS\\my castle.map\"  "
                  "/xD:\\DUKE3D\\MYGAME.CON"},
        BuildCase{"Duke3D with the first box texts; demo and GRP in their places", initialDuke(),
                  "D:\\DUKE3D\\DUKE3D.EXE  /dDEMO1.DMO /v1 /l /s1 /gADDON.GRP"}));

// The text begins straight at -file, without the blank that follows the program in the full line.
// The second half fills in a level, so one blank is left before -turbo, and the open " -loadgame "
// keeps its closing blank.
TEST(ResponseLine, IsTheDoomLineWithoutTheProgram) {
    DoomLaunch in = workedDoom();
    EXPECT_EQ(doomArguments(in),
              "-file E:\\WADS\\mymap.wad   -skill 4 -fast -warp 7  -turbo 100 -loadgame 2");
    in.level = "3";
    in.warp = "1";
    in.load = " -loadgame ";
    EXPECT_EQ(doomArguments(in),
              "-file E:\\WADS\\mymap.wad   -skill 4 -fast -warp 1 3 -turbo 100 -loadgame ");
}

// The folder is taken from its own argument, not from the program's path, as the DUKE3D case
// shows. The slash before the name is a forward one even behind a backslash path. With a blank in
// it, the whole path is quoted, and the @ stays outside the quotes.
TEST(ResponseRunLine, NamesTheFileInTheGameFolderWithAForwardSlash) {
    struct Case {
        const char* exe;
        const char* folder;
        const char* name;
        const char* expected;
    } cases[] = {
        {"C:\\DOOM2\\DOOM2.EXE", "C:\\DOOM2", "default.res",
         "C:\\DOOM2\\DOOM2.EXE @C:\\DOOM2/default.res"},
        {"C:\\DOOM2\\DOOM2.EXE", "C:\\DUKE3D", "x.res", "C:\\DOOM2\\DOOM2.EXE @C:\\DUKE3D/x.res"},
        {"C:\\GAMES\\DOOM2.EXE", "C:\\My Games", "a b.res",
         "C:\\GAMES\\DOOM2.EXE @\"C:\\My Games/a b.res\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(responseRunLine(c.exe, c.folder, c.name), c.expected) << c.expected;
}

// The ending is added without looking at the name, so default.res gets it twice and an empty name
// leaves just ".res".
TEST(ResponseButtonCaption, AddsResToTheNameTyped) {
    EXPECT_EQ(responseButtonCaption("default.res"), "Save default.res.res");
    EXPECT_EQ(responseButtonCaption("mygame"), "Save mygame.res");
    EXPECT_EQ(responseButtonCaption(""), "Save .res");
}

}  // namespace
