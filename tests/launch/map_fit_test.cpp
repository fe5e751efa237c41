// What the run tells when the chosen engine can't run the chosen maps.
#include "launch/map_fit.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>
#include <string>

#include "engines/engine_table.h"
#include "maps/map_fixture.h"
#include "maps/map_list.h"
#include "maps/map_needs.h"
#include "support/file_bytes.h"

namespace {

// Stands in for the search of the computer: an engine counts as found exactly when its name is in
// the set. The lambda keeps its own copy of the set, so the returned function stays valid after
// the parameter is gone.
EngineFound foundOnly(std::set<std::string> programs) {
    return [programs](const char* p) { return programs.count(p) > 0; };
}

// Each row gives a full warning and the list of capable engines. An engine is named only if it is
// found, plays the game in question and loads all the needs together: with UDMF alone dsda-doom is
// listed, but with ZDoom features added only gzdoom is left.
TEST(MapFitTest, NamesWhatIsNeededAndTheFoundEnginesThatCan) {
    const auto found = foundOnly({"gzdoom", "dsda-doom", "crispy-doom", "eduke32"});
    const struct {
        const char* what;
        // Filled by position: section, program name, needs, then four flags. As the data file test
        // below shows, the flags say whether the level files hold ExMy maps, whether they hold
        // MAPxx maps, and then the same two questions for the game's data file.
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
    // The order of capable is checked too. It comes from mapFit, since the found function only
    // answers yes or no: gzdoom is written first in the set above, yet dsda-doom is expected
    // first.
    for (const auto& c : cases) {
        const MapFit fit = mapFit(c.in, found);
        EXPECT_EQ(fit.warning.toStdString(), c.warning) << c.what;
        EXPECT_EQ(fit.capable, c.capable) << c.what;
    }
    // An engine of another game does not count: crispy-doom plays no Heretic.
    const MapFit none =
        mapFit({"heretic", "chocolate-heretic", kNeedsLimitRemoving, true, false, true, false},
               foundOnly({"crispy-doom"}));
    // With no capable engine the second sentence changes instead of listing nothing, and the
    // capable list must be empty as well.
    EXPECT_EQ(none.warning,
              "The chosen maps need limit removal, which chocolate-heretic does not load.\nNo "
              "engine found on this computer loads them.");
    EXPECT_TRUE(none.capable.isEmpty());
}

// Silence is the rule when there are no needs, when the engine loads what is needed, and also when
// mapFit can't judge: mydoom is not in the engine table, so nothing is claimed about it, and a
// Doom lump need means nothing for a Build game such as blood.
TEST(MapFitTest, SaysNothingWhenNothingIsKnownToBeWrong) {
    const auto found = foundOnly({"gzdoom"});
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
    // The Doom and Hexen rows set the MAPxx flag for both the level files and the data file, so
    // the check of map kinds has nothing to report and can't hide a wrong engine warning.
    for (const auto& c : cases) EXPECT_EQ(mapFit(c.in, found).warning, QString()) << c.what;
}

TEST(MapFitTest, TellsMapsOfTheOtherKindThanTheDataFiles) {
    // The needs are 0 throughout this test and no engine is found, so any text returned can only
    // come from comparing the kinds of maps.
    const auto none = foundOnly({});
    // Doom II maps for a Doom data file, and Doom maps for a Doom II one; without a data file
    // the engine picks its own, and nothing is said.
    EXPECT_EQ(mapFit({"doom", "crispy-doom", 0, false, true, true, false}, none).warning,
              "The chosen level files hold MAPxx maps (Doom II's kind), but the game's data file "
              "holds ExMy maps.");
    EXPECT_EQ(mapFit({"doom2", "crispy-doom", 0, true, false, false, true}, none).warning,
              "The chosen level files hold ExMy maps (Doom's kind), but the game's data file holds "
              "MAPxx maps.");
    // Both data file flags are false here, which stands for no data file known; the same ExMy maps
    // drew a warning just above, when the data file held MAPxx maps.
    EXPECT_EQ(mapFit({"doom2", "crispy-doom", 0, true, false, false, false}, none).warning, "");
    EXPECT_EQ(mapFit({"doom", "crispy-doom", 0, true, false, true, false}, none).warning, "");
    // One kind in common is enough: the files hold ExMy and MAPxx maps, the data file only MAPxx.
    EXPECT_EQ(mapFit({"doom2", "crispy-doom", 0, true, true, false, true}, none).warning, "")
        << "a file of both kinds has maps the game can play";
}

// The warning names what the level files hold: a map in UDMF's "doom" namespace uses no
// DECORATE, ZSCRIPT or GLDEFS, and only the lumps found are named.
TEST(MapFitTest, NamesTheNamespacesAndLumpsTheFilesHold) {
    // Must outlive the loop at the end, because listMaps reads the files there, long after the
    // table has been filled.
    QTemporaryDir dir;
    auto wad = [&](const char* name, const char* ns, std::vector<NamedLump> more = {}) {
        std::vector<NamedLump> lumps;
        // A null ns and an empty one differ: null makes a map in the binary format, while "" makes
        // a UDMF map whose TEXTMAP has no namespace line.
        if (ns) {
            lumps = {{"MAP01", {}},
                     {"TEXTMAP", QByteArray(ns) + "vertex { x = 0; y = 0; }"},
                     {"ENDMAP", {}}};
        } else {
            // The smallest binary map with a line in it: two vertices at (0,0) and (64,0), and one
            // linedef of seven 16-bit values, running from vertex 0 to vertex 1 with no flags,
            // type or tag, side 0 on the right and 0xFFFF for no left side. Seven values make the
            // 14 bytes of a Doom linedef; Hexen's format takes 16, so the record length matters.
            QByteArray v, l;
            for (int n : {0, 0, 64, 0}) put16(v, n);
            for (int n : {0, 1, 0, 0, 0, 0, 0xFFFF}) put16(l, n);
            lumps = {{"MAP01", {}}, {"THINGS", {}}, {"LINEDEFS", l}, {"VERTEXES", v}};
        }
        // The extra lumps go behind the finished map, after ENDMAP or VERTEXES, so they do not
        // break up the map's own run of lumps.
        lumps.insert(lumps.end(), more.begin(), more.end());
        const QString path = dir.filePath(name);
        writeBytes(path, wadOf(lumps));
        return path;
    };
    const auto found = foundOnly({"gzdoom", "dsda-doom", "crispy-doom"});
    // The files are written while this table is being filled, and a name used in two rows is
    // written twice with the same bytes. The first two rows share a map but not a warning:
    // crispy-doom lacks the whole format, whereas dsda-doom reads UDMF and lacks only the
    // namespace. In the last row dsda-doom is no longer offered, although it loads the first file,
    // because the second file has no namespace.
    const struct {
        const char* what;
        QStringList files;
        const char* program;
        const char* warning;
    } cases[] = {
        {"namespace doom in crispy-doom",
         {wad("doom.wad", "namespace = \"doom\";")},
         "crispy-doom",
         "The chosen maps need the UDMF map format (namespace \"doom\"), which crispy-doom does "
         "not load.\nFound engines that can run them: gzdoom."},
        {"namespace doom in dsda-doom",
         {wad("doom.wad", "namespace = \"doom\";")},
         "dsda-doom",
         "The chosen maps need UDMF namespace \"doom\" (ZDoom family), which dsda-doom does not "
         "load.\nFound engines that can run them: gzdoom."},
        {"zdoom's namespace and two of its lumps",
         {wad("z.wad", "namespace = \"zdoom\";", {{"GLDEFS", "x"}, {"DECORATE", "y"}})},
         "chocolate-doom",
         "The chosen maps need the UDMF map format (namespace \"zdoom\") and ZDoom's GLDEFS and "
         "DECORATE lumps, which chocolate-doom does not load.\nFound engines that can run them: "
         "gzdoom."},
        {"a binary map with DECORATE",
         {wad("d.wad", nullptr, {{"DECORATE", "y"}})},
         "dsda-doom",
         "The chosen maps need ZDoom's DECORATE lump, which dsda-doom does not load.\nFound "
         "engines that can run them: gzdoom."},
        {"dsda's own in crispy-doom",
         {wad("dsda.wad", "namespace = \"dsda\";")},
         "crispy-doom",
         "The chosen maps need the UDMF map format, which crispy-doom does not load.\nFound "
         "engines that can run them: dsda-doom, gzdoom."},
        {"dsda's own and no namespace",
         {wad("dsda.wad", "namespace = \"dsda\";"), wad("none.wad", "")},
         "crispy-doom",
         "The chosen maps need the UDMF map format (no namespace), which crispy-doom does not "
         "load.\nFound engines that can run them: gzdoom."},
    };
    for (const auto& c : cases) {
        // Here the needs come from scanning real files instead of being set by hand, so this
        // covers the way from lump contents to warning text.
        const MapList list = listMaps({}, c.files);
        MapFitInput in;
        in.section = QStringLiteral("doom2");
        in.programName = QString::fromLatin1(c.program);
        in.needs = list.needs;
        in.numberedMaps = list.numberedMaps;
        // The third argument, left out in the tests above, carries what the scan found. With it
        // the text names single lumps, such as GLDEFS and DECORATE, where the first test gets the
        // general list of ZDoom features.
        EXPECT_EQ(mapFit(in, found, list.uses).warning.toStdString(), c.warning) << c.what;
    }
}

}  // namespace
