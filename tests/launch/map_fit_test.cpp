// What the run tells when the chosen engine can't run the chosen maps.
#include "launch/map_fit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engines/engine_table.h"
#include "maps/map_needs.h"

namespace {

// The set is captured by value because the returned function outlives the parameter.
EngineFound foundOnly(std::set<std::string> programs) {
    return [programs](const char* p) { return programs.count(p) > 0; };
}

TEST(MapFitTest, NamesWhatIsNeededAndTheFoundEnginesThatCan) {
    // The same four engines are found for all cases, so each expected list shows what the needs
    // and the game leave out. UDMF alone keeps dsda-doom and gzdoom; adding ZDoom features leaves
    // only gzdoom. crispy-doom is in none of the lists, and eduke32 answers only for the Build
    // game.
    const auto found = foundOnly({"gzdoom", "dsda-doom", "crispy-doom", "eduke32"});
    const struct {
        const char* what;
        // The fields in order: game section, chosen program, needs, then four flags. The first two
        // tell whether the level files hold ExMy and MAPxx maps, the last two the same for the
        // game's data file.
        MapFitInput in;
        const char* warning;
        QStringList capable;
    } cases[] = {
        {"a ZDoom UDMF map in chocolate-doom",
         {"doom2", "chocolate-doom", kNeedsUdmf | kNeedsZDoom, false, true, false, true},
         "The chosen maps need the UDMF map format and ZDoom features (DECORATE, ZSCRIPT, "
         "GLDEFS...), which chocolate-doom does not load.\nFound engines that can run them: "
         "gzdoom.",
         {"gzdoom"}},
        {"dsda's own UDMF in chocolate-doom",
         {"doom2", "chocolate-doom", kNeedsUdmf, false, true, false, true},
         "The chosen maps need the UDMF map format, which chocolate-doom does not load.\nFound "
         "engines that can run them: dsda-doom, gzdoom.",
         {"dsda-doom", "gzdoom"}},
        {"Boom in the DOS program",
         {"doom2", "DOOM2.EXE", kNeedsBoom | kNeedsLimitRemoving, false, true, false, true},
         "The chosen maps need limit removal and Boom/MBF features, which DOOM2.EXE does not "
         "load.\nFound engines that can run them: dsda-doom, gzdoom.",
         {"dsda-doom", "gzdoom"}},
        {"MBF21 in Heretic: the engines of Heretic only",
         {"heretic", "chocolate-heretic", kNeedsMbf21, true, false, true, false},
         "The chosen maps need MBF21 features, which chocolate-heretic does not load.\nFound "
         "engines that can run them: dsda-doom, gzdoom.",
         {"dsda-doom", "gzdoom"}},
        {"a version 8 Build map in Duke3D's own program",
         {"duke3d", "DUKE3D.EXE", kNeedsBuildV8, false, false, false, false},
         "The chosen maps need Build maps of version 8, which DUKE3D.EXE does not load.\nFound "
         "engines that can run them: eduke32.",
         {"eduke32"}},
    };
    for (const auto& c : cases) {
        const MapFit fit = mapFit(c.in, found);
        EXPECT_EQ(fit.warning.toStdString(), c.warning) << c.what;
        // The order counts as well: the list has to match the names as the sentence gives them.
        EXPECT_EQ(fit.capable, c.capable) << c.what;
    }
    // An engine of another game does not count: crispy-doom plays no Heretic.
    const MapFit none =
        mapFit({"heretic", "chocolate-heretic", kNeedsLimitRemoving, true, false, true, false},
               foundOnly({"crispy-doom"}));
    EXPECT_EQ(none.warning,
              "The chosen maps need limit removal, which chocolate-heretic does not load.\nNo "
              "engine found on this computer loads them.");
    EXPECT_TRUE(none.capable.isEmpty());
}

TEST(MapFitTest, SaysNothingWhenNothingIsKnownToBeWrong) {
    const auto found = foundOnly({"gzdoom"});
    // Each case is silent for its own reason: no needs at all, needs the engine meets, an engine
    // with no known limits to hold against it, a format the game itself uses, and a Doom need that
    // has no meaning for a Build game.
    const struct {
        const char* what;
        MapFitInput in;
    } cases[] = {
        {"vanilla maps", {"doom2", "chocolate-doom", 0, false, true, false, true}},
        {"an engine that loads them",
         {"doom2", "gzdoom", kNeedsUdmf | kNeedsZDoom, false, true, false, true}},
        {"an engine the table does not know",
         {"doom2", "mydoom", kNeedsZDoom, false, true, false, true}},
        {"Hexen's own format in Hexen",
         {"hexen", "chocolate-hexen", kNeedsHexenFormat, false, true, false, true}},
        {"a Doom lump need in a Build game",
         {"blood", "nblood", kNeedsBoom, false, false, false, false}},
    };
    // An unknown engine gets no warning even with ZDoom needs, since a warning must rest on
    // something known.
    for (const auto& c : cases) EXPECT_EQ(mapFit(c.in, found).warning, QString()) << c.what;
}

TEST(MapFitTest, TellsMapsOfTheOtherKindThanTheDataFiles) {
    // With needs of 0 the engines play no part, so none has to be found and only the two kinds of
    // map are compared.
    const auto none = foundOnly({});
    // Doom II maps for a Doom data file, and Doom maps for a Doom II one; without a data file
    // the engine picks its own, and nothing is said.
    EXPECT_EQ(mapFit({"doom", "crispy-doom", 0, false, true, true, false}, none).warning,
              "The chosen level files hold MAPxx maps (Doom II's kind), but the game's data file "
              "holds ExMy maps.");
    // The mirror image: ExMy levels against a data file that holds only MAPxx maps.
    EXPECT_EQ(mapFit({"doom2", "crispy-doom", 0, true, false, false, true}, none).warning,
              "The chosen level files hold ExMy maps (Doom's kind), but the game's data file holds "
              "MAPxx maps.");
    // Both data file flags are false, so there is nothing to compare with.
    EXPECT_EQ(mapFit({"doom2", "crispy-doom", 0, true, false, false, false}, none).warning, "");
    // ExMy levels with an ExMy data file agree, so nothing is said.
    EXPECT_EQ(mapFit({"doom", "crispy-doom", 0, true, false, true, false}, none).warning, "");
    EXPECT_EQ(mapFit({"doom2", "crispy-doom", 0, true, true, false, true}, none).warning, "")
        << "a file of both kinds has maps the game can play";
}

}  // namespace
