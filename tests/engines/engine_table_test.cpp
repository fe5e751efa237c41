// Engines and DOS games are known by their program names.
#include "engines/engine_table.h"

#include <gtest/gtest.h>

namespace {

// A name counts only as a whole: case and a closing ".exe" are ignored, but "nugget" and
// "chocolate-doom-setup" find nothing although they share their beginning with a known engine.
TEST(EngineTableTest, ProgramNamesInAnyCaseWithOrWithoutExe) {
    // File name given, then the program name expected from the table; nullptr means that the
    // lookup must find no engine.
    const std::pair<const char*, const char*> cases[] = {
        {"chocolate-doom", "chocolate-doom"},
        {"GZDoom.exe", "gzdoom"},
        {"crispy-hexen", "crispy-hexen"},
        {"chocolate-doom-setup", nullptr},
        {"doom", nullptr},
        {"eduke32.EXE", "eduke32"},
        // Today's engines, as their packages and releases name their programs.
        {"uzdoom", "uzdoom"},
        {"UZDoom.exe", "uzdoom"},
        {"nugget-doom", "nugget-doom"},
        {"nugget-doom.exe", "nugget-doom"},
        {"eternity", "eternity"},
        {"Eternity.exe", "eternity"},
        {"doomretro", "doomretro"},
        {"doomretro.exe", "doomretro"},
        {"Helion", "helion"},
        {"Helion.exe", "helion"},
        {"fury", "fury"},
        {"fury.exe", "fury"},
        {"nugget", nullptr},
        {"uzdoom-setup", nullptr},
    };
    for (const auto& [file, program] : cases) {
        const EngineKind* e = engineByFileName(file);
        // The found case checks the pointer before reading it, so an engine missing from the table
        // fails with its file name and the loop goes on. QLatin1String compares the text, where
        // two plain pointers would compare addresses.
        if (program)
            EXPECT_TRUE(e && QLatin1String(e->program) == QLatin1String(program)) << file;
        else
            EXPECT_EQ(e, nullptr) << file;
    }
    EXPECT_EQ(engineByFileName("crispy-doom")->family, NetFamily::Chocolate);
    EXPECT_EQ(engineByFileName("gzdoom")->family, NetFamily::ZDoom);
    EXPECT_EQ(engineByFileName("prboom-plus")->family, NetFamily::None);
    EXPECT_EQ(engineByFileName("uzdoom")->family, NetFamily::ZDoom);
    // Compared as a whole mask, so a game too many fails just like one too few. The cast keeps
    // both sides unsigned.
    EXPECT_EQ(engineByFileName("nugget-doom")->games, unsigned(kDoom | kDoom2));
    EXPECT_EQ(engineByFileName("uzdoom")->games, unsigned(kDoom | kDoom2 | kHeretic | kHexen));
    // Ion Fury's engine plays its own data, none of the launcher's games.
    EXPECT_EQ(engineByFileName("fury")->games, 0u);
    // Only the one bit is looked at here, so the engine may gain or lose other games without
    // touching this check.
    EXPECT_TRUE(engineByFileName("raze")->games & gameBit("blood"));
    EXPECT_FALSE(engineByFileName("chocolate-heretic")->games & gameBit("doom"));
}

// DOS programs have a lookup of their own, which leads to the section name of the game. The ending
// matters in it: "DOOM2.COM" is not taken for the game's .EXE.
TEST(EngineTableTest, DosGamesAndSections) {
    ASSERT_NE(dosGameByFileName("duke3d.exe"), nullptr);
    EXPECT_STREQ(dosGameByFileName("duke3d.exe")->section, "duke3d");
    EXPECT_EQ(dosGameByFileName("DOOM2.COM"), nullptr);
    EXPECT_EQ(gameBit("doom2"), unsigned(kDoom2));
    // A section that is no game has no bit. Masking an engine's games with 0 gives 0, so such a
    // section matches no engine.
    EXPECT_EQ(gameBit("StartUp"), 0u);
}

TEST(EngineTableTest, ArchivesTheEnginesReadThemselves) {
    // Program and the exact set of archive formats it opens by itself; 0 means none. The kinds are
    // separate bits: "woof" has zip alone, so adding pk3 to its row in the table would fail here.
    const std::pair<const char*, unsigned> cases[] = {
        {"gzdoom", kZipArchives | kPk3Archives | k7zArchives},
        {"lzdoom", kZipArchives | kPk3Archives | k7zArchives},
        {"zandronum", kZipArchives | kPk3Archives | k7zArchives},
        {"woof", kZipArchives},
        {"dsda-doom", 0},
        {"chocolate-doom", 0},
        {"crispy-doom", 0},
        {"prboom-plus", 0},
        {"eduke32", 0},
        {"uzdoom", kZipArchives | kPk3Archives | k7zArchives},
        {"nugget-doom", kZipArchives},
        {"eternity", kZipArchives | kPk3Archives},
        {"helion", kZipArchives | kPk3Archives},
        {"doomretro", 0},
        {"fury", 0},
    };
    for (const auto& [program, archives] : cases)
        EXPECT_EQ(engineByFileName(program)->archives, archives) << program;
}

}  // namespace

namespace {

// What an engine loads rises along its family, and only the ZDoom family warps by name.
TEST(EngineTableTest, WhatEachEngineLoads) {
    // The masks are written out in full instead of being built from one another, so a change to
    // one engine's row shows up alone. They are not a plain ladder: "helion" has UDMF without the
    // Hexen format, and "doomretro" stops at MBF.
    const struct {
        const char* program;
        unsigned loads;
        bool byName;
    } cases[] = {
        {"chocolate-doom", 0, false},
        {"crispy-doom", kNeedsLimitRemoving, false},
        {"woof", kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf | kNeedsMbf21, false},
        {"dsda-doom",
         kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf | kNeedsMbf21 | kNeedsHexenFormat |
             kNeedsUdmf,
         false},
        {"gzdoom",
         kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf | kNeedsMbf21 | kNeedsHexenFormat |
             kNeedsUdmf | kNeedsZDoom,
         true},
        {"zandronum",
         kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf | kNeedsHexenFormat | kNeedsUdmf |
             kNeedsZDoom,
         true},
        {"eduke32", kNeedsBuildV8, false},
        {"jfduke3d", 0, false},
        // The new rows: UZDoom loads what GZDoom loads, LZDoom no MBF21.
        {"uzdoom",
         kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf | kNeedsMbf21 | kNeedsHexenFormat |
             kNeedsUdmf | kNeedsZDoom,
         true},
        {"lzdoom",
         kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf | kNeedsHexenFormat | kNeedsUdmf |
             kNeedsZDoom,
         true},
        {"nugget-doom", kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf | kNeedsMbf21, false},
        {"eternity",
         kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf | kNeedsMbf21 | kNeedsHexenFormat |
             kNeedsUdmf,
         false},
        {"doomretro", kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf, false},
        {"helion", kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf | kNeedsMbf21 | kNeedsUdmf, false},
        {"fury", kNeedsBuildV8, false},
    };
    for (const auto& c : cases) {
        // ASSERT here, since the checks below read through the pointer; a missing engine ends the
        // whole test and names the program.
        const EngineKind* e = engineByFileName(c.program);
        ASSERT_NE(e, nullptr) << c.program;
        // Equality and not a subset: a bit too many would claim that an engine loads levels it
        // does not, and a bit too few would turn away levels it can play.
        EXPECT_EQ(e->loads, c.loads) << c.program;
        EXPECT_EQ(warpsByName(e), c.byName) << c.program;
    }
    // No engine is an allowed argument and answers false, so a caller need not check for null
    // first.
    EXPECT_FALSE(warpsByName(nullptr));
}

}  // namespace

namespace {

// Every engine's switches for what a run may add, and the differences that break a line when
// taken for another engine's.
TEST(EngineTableTest, EveryEnginesSwitches) {
    // One row for each engine, with the switch texts exactly as they go on the command line. A
    // nullptr means the engine has no such switch, which differs from a switch spelled another
    // way, such as "-cfg" for "-config".
    const struct {
        const char* program;
        const char* saveFolder;
        const char* config;
        const char* complevel;
        // Says whether the switch before it takes a number or a name; None goes together with a
        // nullptr there, and the loop below checks that pairing.
        LevelValue value;
        const char* record;
        const char* play;
        const char* host;
        // Not always a minus switch: "zandronum" joins with "+connect", and "nblood" uses
        // "-client" where the other Build engines with a join switch use "-connect".
        const char* join;
        // Does not follow from the two switches before it. "eternity", "odamex" and "raze" are
        // true with neither host nor join, and "prboom-plus" joins but has no switch for hosting.
        bool network;
        // True when a saved game is named by its slot number, false otherwise. In these rows the
        // ZDoom family is false and the Chocolate family true.
        bool slot;
        // Level names after -warp, which is a different thing from warpsByName(): of the rows here
        // only "woof", "nugget-doom" and "doomretro" have it.
        bool names;
    } cases[] = {
        // clang-format off
        {"chocolate-doom", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-server", "-connect", true, true, false},
        {"crispy-doom", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-server", "-connect", true, true, false},
        {"chocolate-heretic", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-server", "-connect", true, true, false},
        {"crispy-heretic", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-server", "-connect", true, true, false},
        {"chocolate-hexen", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-server", "-connect", true, true, false},
        {"crispy-hexen", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-server", "-connect", true, true, false},
        {"prboom-plus", "-save", "-config", "-complevel", LevelValue::Number, "-record", "-playdemo", nullptr, "-net", true, true, false},
        {"dsda-doom", "-save", "-config", "-complevel", LevelValue::Number, "-record", "-playdemo", nullptr, nullptr, false, true, false},
        {"woof", "-save", "-config", "-complevel", LevelValue::Name, "-record", "-playdemo", "-server", "-connect", true, true, true},
        {"nugget-doom", "-save", "-config", "-complevel", LevelValue::Name, "-record", "-playdemo", "-server", "-connect", true, true, true},
        {"eternity", "-save", "-config", nullptr, LevelValue::None, "-record", "-playdemo", nullptr, nullptr, true, true, false},
        {"doomretro", "-savedir", "-config", nullptr, LevelValue::None, nullptr, nullptr, nullptr, nullptr, false, true, true},
        {"uzdoom", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-host", "-join", true, false, false},
        {"gzdoom", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-host", "-join", true, false, false},
        {"lzdoom", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-host", "-join", true, false, false},
        {"zdoom", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-host", "-join", true, false, false},
        {"zandronum", "-savedir", "-config", nullptr, LevelValue::None, "-record", "-playdemo", "-host", "+connect", true, false, false},
        {"odamex", nullptr, "-config", nullptr, LevelValue::None, "-record", "-playdemo", nullptr, nullptr, true, false, false},
        {"helion", "-savedir", nullptr, nullptr, LevelValue::None, nullptr, nullptr, nullptr, nullptr, false, false, false},
        {"eduke32", nullptr, "-cfg", nullptr, LevelValue::None, nullptr, nullptr, "-server", "-connect", true, false, false},
        {"rednukem", nullptr, "-cfg", nullptr, LevelValue::None, nullptr, nullptr, "-server", "-connect", true, false, false},
        {"nblood", nullptr, "-cfg", nullptr, LevelValue::None, nullptr, nullptr, "-server", "-client", true, false, false},
        {"voidsw", nullptr, nullptr, nullptr, LevelValue::None, nullptr, nullptr, nullptr, nullptr, true, false, false},
        {"raze", "-savedir", "-config", nullptr, LevelValue::None, nullptr, nullptr, nullptr, nullptr, true, false, false},
        {"jfduke3d", nullptr, nullptr, nullptr, LevelValue::None, nullptr, nullptr, nullptr, nullptr, true, false, false},
        {"jfsw", nullptr, nullptr, nullptr, LevelValue::None, nullptr, nullptr, nullptr, nullptr, true, false, false},
        {"fury", nullptr, "-cfg", nullptr, LevelValue::None, nullptr, nullptr, "-server", "-connect", true, false, false},
        // clang-format on
    };
    // Equal when both are null or both hold the same text. With one null, as in same(nullptr,
    // "-save"), the first half is false and the second stops at the null pointer before any text
    // is read.
    const auto same = [](const char* a, const char* b) {
        return (!a && !b) || (a && b && QLatin1String(a) == QLatin1String(b));
    };
    // Collects the programs checked, for the pass over kEngines after the loop. The loop proves
    // that each row here is in the table; the later pass proves that each row of the table is
    // here.
    QStringList covered;
    for (const auto& c : cases) {
        // Adds the program's name to any failure in this round, which the checks without a message
        // of their own depend on.
        SCOPED_TRACE(c.program);
        const EngineKind* e = engineByFileName(c.program);
        ASSERT_NE(e, nullptr);
        // A reference, so there is always something to read: a null engine gets a set of switches
        // too, as the last checks of this test show.
        const EngineSwitches& s = switchesOf(e);
        EXPECT_TRUE(same(s.saveFolder, c.saveFolder)) << (s.saveFolder ? s.saveFolder : "none");
        EXPECT_TRUE(same(s.config, c.config)) << (s.config ? s.config : "none");
        EXPECT_TRUE(same(s.complevel, c.complevel));
        EXPECT_EQ(s.complevelValue, c.value);
        EXPECT_TRUE(same(s.recordDemo, c.record));
        EXPECT_TRUE(same(s.playDemo, c.play));
        EXPECT_TRUE(same(s.host, c.host)) << (s.host ? s.host : "none");
        EXPECT_TRUE(same(s.join, c.join)) << (s.join ? s.join : "none");
        EXPECT_EQ(s.networkPlay, c.network);
        EXPECT_EQ(s.loadsSlot, c.slot);
        EXPECT_EQ(s.warpsNames, c.names);
        // A level switch comes with the kind of value it takes, and only then.
        EXPECT_EQ(s.complevel != nullptr, s.complevelValue != LevelValue::None);
        covered << QLatin1String(c.program);
    }
    // A row added to the table without its switches here fails.
    for (const EngineKind& e : kEngines)
        EXPECT_TRUE(covered.contains(QLatin1String(e.program))) << e.program;
    // No engine at all: no switches, and no network game to start.
    EXPECT_EQ(switchesOf(nullptr).saveFolder, nullptr);
    EXPECT_FALSE(switchesOf(nullptr).networkPlay);
}

// Switches that differ between engines of one game, where one engine's line breaks another.
TEST(EngineTableTest, TheDifferencesThatBreakALine) {
    // NBlood: -s is the difficulty (its -skill is a handicap); Raze has no skill switch.
    EXPECT_STREQ(buildPortOf(engineByFileName("nblood"))->skill.name, "-s");
    // A missing skill switch is told by the form None, so code that builds a line has to look at
    // the form before it uses the name.
    EXPECT_EQ(buildPortOf(engineByFileName("raze"))->skill.form, ValueForm::None);
    // LZDoom loads no MBF21; GZDoom and UZDoom do.
    EXPECT_TRUE(missingNeeds(kNeedsMbf21, engineByFileName("lzdoom")->loads));
    // The needs of a level come first, what the engine loads second, and the result is true when
    // something needed is not loaded. MBF21 against a mask that has its bit leaves nothing
    // missing, so this is false.
    EXPECT_FALSE(missingNeeds(kNeedsMbf21, engineByFileName("gzdoom")->loads));
    EXPECT_FALSE(missingNeeds(kNeedsMbf21, engineByFileName("uzdoom")->loads));
    // The Boom line takes the level as a number, Woof! and Nugget Doom by its name.
    EXPECT_EQ(switchesOf(engineByFileName("dsda-doom")).complevelValue, LevelValue::Number);
    // The switch is spelled "-complevel" for both engines, so the kind of value is the only thing
    // that tells their lines apart.
    EXPECT_EQ(switchesOf(engineByFileName("nugget-doom")).complevelValue, LevelValue::Name);
    // -save for the Boom line, -savedir for the Chocolate and ZDoom families.
    EXPECT_STREQ(switchesOf(engineByFileName("dsda-doom")).saveFolder, "-save");
    EXPECT_STREQ(switchesOf(engineByFileName("crispy-doom")).saveFolder, "-savedir");
    // dsda-doom's -loadgame takes a slot number, GZDoom's a file.
    EXPECT_TRUE(switchesOf(engineByFileName("dsda-doom")).loadsSlot);
    // Handing one engine the other's form would name the wrong thing: a slot number is no file,
    // and a file path is no number.
    EXPECT_FALSE(switchesOf(engineByFileName("gzdoom")).loadsSlot);
    // Named levels after -warp for Woof! and Nugget Doom, not the "+map" of the ZDoom family.
    EXPECT_TRUE(switchesOf(engineByFileName("woof")).warpsNames);
    // Two separate facts: "woof" has warpsNames true and warpsByName() false, "uzdoom" the
    // reverse. Treating them as one would put "+map" on a line for Woof! or a level name after
    // -warp for UZDoom.
    EXPECT_FALSE(warpsByName(engineByFileName("woof")));
    EXPECT_FALSE(warpsByName(engineByFileName("nugget-doom")));
    EXPECT_TRUE(warpsByName(engineByFileName("uzdoom")));
}

}  // namespace
