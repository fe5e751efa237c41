// The engine suggested for what the chosen files' maps need, among the programs offered.
#include "compat/engine_suggestion.h"

#include <gtest/gtest.h>

#include "engines/engine_table.h"
#include "maps/map_needs.h"
#include "support/qstring_print.h"

namespace {

// The programs by name: engines of the table, and a DOS game's program (null) for the others.
std::vector<const EngineKind*> offered(const std::vector<const char*>& names) {
    std::vector<const EngineKind*> out;
    // A null is kept in its place, so index i here stays index i of the names; the load flags and
    // the suggested index rely on that.
    for (const char* n : names) out.push_back(engineByFileName(QString::fromLatin1(n)));
    return out;
}

// Each case checks two separate results: which programs load the maps, and which one is suggested.
// They can differ: vanilla maps with gzdoom and crispy-doom give two true flags and no suggestion.
TEST(EngineSuggestion, TheMostFaithfulOfTheEnginesThatLoadTheMaps) {
    // Shared by several cases whose flags follow this order, so a name added or moved here needs
    // the same change in each of them. The order gives no preference: for limit-removing maps
    // gzdoom at index 1 loads them too, yet crispy-doom at index 3 is suggested.
    const std::vector<const char*> doomEngines = {"DOOM2.EXE",   "gzdoom",     "woof",
                                                  "crispy-doom", "dsda-doom",  "chocolate-doom",
                                                  "uzdoom",      "nugget-doom"};
    const struct {
        const char* what;
        // Needs are bits joined with |, and 0 stands for vanilla maps.
        unsigned needs;
        std::vector<const char*> programs;
        const char* suggested;  // empty: none
        // One flag per program, in the order of programs. For UDMF maps with doomEngines only
        // indexes 1, 4 and 6 are true: gzdoom, dsda-doom and uzdoom.
        std::vector<bool> loads;
    } cases[] = {
        {"vanilla maps: Chocolate",
         0,
         doomEngines,
         "chocolate-doom",
         {true, true, true, true, true, true, true, true}},
        {"limit-removing maps: Crispy",
         kNeedsLimitRemoving,
         doomEngines,
         "crispy-doom",
         {false, true, true, true, true, false, true, true}},
        {"Boom maps: dsda-doom",
         kNeedsBoom,
         doomEngines,
         "dsda-doom",
         {false, true, true, false, true, false, true, true}},
        {"MBF maps: dsda-doom",
         kNeedsBoom | kNeedsMbf,
         doomEngines,
         "dsda-doom",
         {false, true, true, false, true, false, true, true}},
        {"MBF21 without dsda-doom: Woof!",
         kNeedsMbf21 | kNeedsBoom,
         {"gzdoom", "crispy-doom", "nugget-doom", "woof"},
         "woof",
         {true, false, true, true}},
        {"Boom maps with Nugget Doom alone of the three",
         kNeedsBoom,
         {"prboom-plus", "nugget-doom", "gzdoom"},
         "nugget-doom",
         {true, true, true}},
        {"UDMF maps: UZDoom",
         kNeedsUdmf,
         doomEngines,
         "uzdoom",
         {false, true, false, false, true, false, true, false}},
        {"ZDoom lumps without UZDoom: GZDoom",
         kNeedsZDoom,
         {"lzdoom", "dsda-doom", "gzdoom"},
         "gzdoom",
         {true, false, true}},
        {"Hexen-format maps in Doom II: UZDoom over dsda-doom",
         kNeedsHexenFormat,
         {"dsda-doom", "uzdoom"},
         "uzdoom",
         {true, true}},
        // None of the tier's engines offered: what loads the maps with least beyond them.
        {"Boom maps with neither of the three: PrBoom+ before GZDoom",
         kNeedsBoom,
         {"gzdoom", "prboom-plus", "crispy-doom"},
         "prboom-plus",
         {true, true, false}},
        {"limit-removing maps without Crispy",
         kNeedsLimitRemoving,
         {"chocolate-doom", "gzdoom", "prboom-plus"},
         "prboom-plus",
         {false, true, true}},
        {"nothing offered loads MBF21",
         kNeedsMbf21 | kNeedsBoom,
         {"chocolate-doom", "lzdoom", "crispy-doom"},
         "",
         {false, false, false}},
        // Vanilla maps: only the Chocolate family is named; every engine plays them.
        {"vanilla maps without Chocolate", 0, {"gzdoom", "crispy-doom"}, "", {true, true}},
        {"Heretic's vanilla maps",
         0,
         {"HERETIC.EXE", "crispy-heretic", "chocolate-heretic"},
         "chocolate-heretic",
         {true, true, true}},
        {"Hexen's limit-removing maps",
         kNeedsLimitRemoving,
         {"chocolate-hexen", "crispy-hexen"},
         "crispy-hexen",
         {false, true}},
        {"Build maps of version 8",
         kNeedsBuildV8,
         {"DUKE3D.EXE", "eduke32"},
         "eduke32",
         {false, true}},
        {"Build maps of version 7: no suggestion", 0, {"DUKE3D.EXE", "eduke32"}, "", {true, true}},
        {"nothing offered", kNeedsBoom, {}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EngineSuggestion s = suggestEngine(c.needs, offered(c.programs));
        EXPECT_EQ(s.loads, c.loads);
        // A negative index means no suggestion and has to be caught before the cast, which would
        // turn it into a huge number. at() throws on an index past the end, where [] would read
        // beyond the list.
        const std::string got = s.suggested < 0 ? "" : c.programs.at(size_t(s.suggested));
        EXPECT_EQ(got, c.suggested);
    }
}

TEST(EngineSuggestion, SaysWhatItIsFor) {
    const auto why = [](unsigned needs) {
        // The same single program is offered each time, so a change in the wording comes from the
        // needs alone.
        return suggestEngine(needs, offered({"dsda-doom"})).why;
    };
    EXPECT_EQ(why(0), "for vanilla maps");
    EXPECT_EQ(why(kNeedsLimitRemoving), "for limit-removing maps");
    // With several needs the most demanding one picks the wording: Boom outweighs limit-removing
    // here, and UDMF outweighs Boom in the next check.
    EXPECT_EQ(why(kNeedsBoom | kNeedsLimitRemoving), "for Boom, MBF or MBF21 maps");
    EXPECT_EQ(why(kNeedsUdmf | kNeedsBoom), "for Hexen-format, UDMF or ZDoom maps");
}

}  // namespace
