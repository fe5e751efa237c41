// Choosing a map fills the warp boxes as a user would.
#include "launch/map_warp.h"

#include <gtest/gtest.h>

#include "engines/engine_table.h"

namespace {

// Three outcomes are covered. A map with a usable number is split over the boxes, so E2M5 gives 2
// and 5 and MAP07 gives 7 without its leading zero. A map without one, such as MAP33 in doom2,
// goes by name if the engine can do that: warp 1, with +map MAP33 in the level box. Otherwise
// nothing changes. The limit depends on the game, as MAP40 is still a number in hexen.
TEST(MapWarpTest, FillsTheBoxesAsTheGameWarps) {
    const struct {
        const char* section;
        const char* marker;
        const char* program;
        bool change;
        const char* warp;
        const char* level;
    } cases[] = {
        {"doom", "E2M5", "chocolate-doom", true, "2", "5"},
        {"heretic", "E1M9", "HERETIC.EXE", true, "1", "9"},
        {"doom2", "MAP07", "chocolate-doom", true, "7", ""},
        {"doom2", "MAP32", "DOOM2.EXE", true, "32", ""},
        {"hexen", "MAP40", "chocolate-hexen", true, "40", ""},
        {"doom2", "MAP33", "gzdoom", true, "1", "+map MAP33"},
        {"doom", "SLIME01", "zandronum", true, "1", "+map SLIME01"},
        {"doom2", "E1M1", "lzdoom", true, "1", "+map E1M1"},
        {"doom2", "MAP33", "chocolate-doom", false, "", ""},
        {"doom", "MAP01", "crispy-doom", false, "", ""},
        {"doom2", "SLIME01", "DOOM2.EXE", false, "", ""},
        // Today's engines: UZDoom as GZDoom; Nugget Doom, Eternity and Helion by the numbers.
        {"doom2", "MAP33", "uzdoom", true, "1", "+map MAP33"},
        {"doom2", "MAP07", "nugget-doom", true, "7", ""},
        {"doom", "E4M2", "eternity", true, "4", "2"},
        {"doom2", "MAP33", "helion", false, "", ""},
    };
    for (const auto& c : cases) {
        const WarpChoice w =
            warpForMap(c.section, c.marker, false, engineByFileName(c.program), c.program);
        EXPECT_EQ(w.change, c.change) << c.section << " " << c.marker << " " << c.program;
        EXPECT_EQ(w.warp.toStdString(), c.warp) << c.marker;
        EXPECT_EQ(w.level.toStdString(), c.level) << c.marker;
        // The message is empty exactly when the boxes change, so a Doom map that can't be reached
        // is always explained.
        EXPECT_EQ(w.message.isEmpty(), c.change) << c.marker;
    }
    EXPECT_EQ(
        warpForMap("doom2", "MAP33", false, engineByFileName("chocolate-doom"), "chocolate-doom")
            .message,
        "MAP33 can't be reached with -warp, and chocolate-doom is not known to start a map "
        "by its name. The warp boxes are left as they are.");
}

// Build maps have no warp number, so the boxes stay as they are. Unlike a Doom map that can't be
// reached, this gives no message, and no engine entry is needed: the pointer is null.
TEST(MapWarpTest, BuildMapsLeaveTheBoxes) {
    for (const char* section : {"duke3d", "sw", "blood"}) {
        const WarpChoice w = warpForMap(section, "castle.map", true, nullptr, "DUKE3D.EXE");
        EXPECT_FALSE(w.change) << section;
        EXPECT_TRUE(w.message.isEmpty()) << section;
    }
}

}  // namespace
