// Engines and DOS games are known by their program names.
#include "engines/engine_table.h"

#include <gtest/gtest.h>

namespace {

// A null second value means the name must not be found. "chocolate-doom-setup" is such a case: the
// whole name has to match, and beginning with a known engine's name is not enough.
TEST(EngineTableTest, ProgramNamesInAnyCaseWithOrWithoutExe) {
    const std::pair<const char*, const char*> cases[] = {
        {"chocolate-doom", "chocolate-doom"},
        {"GZDoom.exe", "gzdoom"},
        {"crispy-hexen", "crispy-hexen"},
        {"chocolate-doom-setup", nullptr},
        {"doom", nullptr},
        {"eduke32.EXE", "eduke32"},
    };
    for (const auto& [file, program] : cases) {
        const EngineKind* e = engineByFileName(file);
        // The pointer is tested before its name is read, and QLatin1String compares the text
        // rather than the addresses.
        if (program)
            EXPECT_TRUE(e && QLatin1String(e->program) == QLatin1String(program)) << file;
        else
            EXPECT_EQ(e, nullptr) << file;
    }
    EXPECT_EQ(engineByFileName("crispy-doom")->family, NetFamily::Chocolate);
    EXPECT_EQ(engineByFileName("gzdoom")->family, NetFamily::ZDoom);
    // None belongs to an engine that is in the table but has no network family, while an unknown
    // name gives a null pointer.
    EXPECT_EQ(engineByFileName("prboom-plus")->family, NetFamily::None);
    // Masking with one bit leaves the other games of the engine open, so adding a game to its
    // entry does not break this check.
    EXPECT_TRUE(engineByFileName("raze")->games & gameBit("blood"));
    EXPECT_FALSE(engineByFileName("chocolate-heretic")->games & gameBit("doom"));
}

TEST(EngineTableTest, DosGamesAndSections) {
    ASSERT_NE(dosGameByFileName("duke3d.exe"), nullptr);
    EXPECT_STREQ(dosGameByFileName("duke3d.exe")->section, "duke3d");
    EXPECT_EQ(dosGameByFileName("DOOM2.COM"), nullptr);
    EXPECT_EQ(gameBit("doom2"), unsigned(kDoom2));
    // An unknown section gives no bit at all, so masking an engine's games with it matches
    // nothing.
    EXPECT_EQ(gameBit("StartUp"), 0u);
}

TEST(EngineTableTest, ArchivesTheEnginesReadThemselves) {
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
    };
    // The whole mask is compared, so an archive type too many fails just as a missing one does.
    for (const auto& [program, archives] : cases)
        EXPECT_EQ(engineByFileName(program)->archives, archives) << program;
}

}  // namespace

namespace {

// What an engine loads rises along its family, and only the ZDoom family warps by name.
TEST(EngineTableTest, WhatEachEngineLoads) {
    // The loads are a set of bits and not a rank: zandronum has kNeedsZDoom without kNeedsMbf21,
    // and woof has kNeedsMbf21 without kNeedsZDoom. Neither includes the other, so comparing the
    // numbers by size would say nothing.
    const struct {
        const char* program;
        unsigned loads;
        bool byName;
    } cases[] = {
        {"chocolate-doom", 0, false},
        {"crispy-doom", kNeedsLimitRemoving, false},
        {"woof", kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf21, false},
        {"dsda-doom",
         kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf21 | kNeedsHexenFormat | kNeedsUdmf, false},
        {"gzdoom",
         kNeedsLimitRemoving | kNeedsBoom | kNeedsMbf21 | kNeedsHexenFormat | kNeedsUdmf |
             kNeedsZDoom,
         true},
        {"zandronum",
         kNeedsLimitRemoving | kNeedsBoom | kNeedsHexenFormat | kNeedsUdmf | kNeedsZDoom, true},
        {"eduke32", kNeedsBuildV8, false},
        {"jfduke3d", 0, false},
    };
    for (const auto& c : cases) {
        const EngineKind* e = engineByFileName(c.program);
        // Stops before the null pointer would be read, and names the row that failed.
        ASSERT_NE(e, nullptr) << c.program;
        EXPECT_EQ(e->loads, c.loads) << c.program;
        EXPECT_EQ(warpsByName(e), c.byName) << c.program;
    }
    // A failed lookup can be passed straight in and counts as not warping by name.
    EXPECT_FALSE(warpsByName(nullptr));
}

}  // namespace
