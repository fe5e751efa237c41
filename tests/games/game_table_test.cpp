#include "games/game_table.h"

#include <gtest/gtest.h>

namespace {

// The Build-engine games by their settings sections; every other text, a near miss or a
// section of no game included, is not one.
TEST(GameTable, BuildEngineGamesAreTheThreeBuildSections) {
    const struct {
        const char* section;
        bool build;
    } cases[] = {
        {"duke3d", true},  {"blood", true},    {"sw", true},     {"doom", false},
        {"doom2", false},  {"heretic", false}, {"hexen", false}, {"", false},
        {"nogame", false}, {"SW", false},      {"duke", false},  {"duke3d ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBuildEngineGame(QString::fromLatin1(c.section)), c.build) << c.section;
}

}  // namespace
