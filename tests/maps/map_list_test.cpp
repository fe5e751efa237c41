// The "Map:" list from real files: Freedoom's IWADs and level files made of their maps.
#include "maps/map_list.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "maps/map_fixture.h"
#include "maps/map_needs.h"
#include "support/file_bytes.h"

namespace {

// Each test gets its own temporary folder, removed with the fixture, and the files it writes there
// are real ones because the list is read from paths.
class MapListTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QByteArray freedoom2;

    void SetUp() override {
        // A skip here leaves SetUp before the read and keeps the test body from running, so the
        // tests below need no check of their own.
        SKIP_WITHOUT_FREEDOOM();
        freedoom2 = fileBytes(kFreedoom2);
    }

    QString put(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    // A level file of Freedoom's MAP07 under the marker given, with further lumps behind it.
    QString levelFile(const QString& name, const QByteArray& marker,
                      std::vector<NamedLump> more = {}) {
        // The lumps are always MAP07's; only the marker changes. That gives a map under any name,
        // even one Freedoom lacks, such as MAP33.
        std::vector<NamedLump> lumps = mapLumps(freedoom2, "MAP07", marker);
        lumps.insert(lumps.end(), more.begin(), more.end());
        return put(name, wadOf(lumps));
    }

    static QStringList lines(const MapList& list) {
        QStringList out;
        for (const MapChoice& c : list.maps) out << c.line;
        return out;
    }
};

// The index follows the map order: MAP07 is entry 6, and E4M9 is entry 35, the last of four
// episodes of nine maps.
TEST_F(MapListTest, NamesFreedoomsMapsFromItsDehacked) {
    const MapList two = listMaps(kFreedoom2, {});
    ASSERT_EQ(two.maps.size(), 32u);
    EXPECT_EQ(two.maps[0].line, "MAP01: Hydroelectric Plant");
    EXPECT_EQ(two.maps[6].line, "MAP07: Outer Storage Warehouse");
    EXPECT_TRUE(two.dataNumberedMaps);
    EXPECT_FALSE(two.dataEpisodeMaps);
    EXPECT_EQ(two.needs, 0u) << "the data file's own maps need nothing";

    const MapList one = listMaps(kFreedoom1, {});
    ASSERT_EQ(one.maps.size(), 36u);
    EXPECT_EQ(one.maps[0].line, "E1M1: Outer Prison");
    EXPECT_EQ(one.maps[35].marker, "E4M9");
    EXPECT_TRUE(one.dataEpisodeMaps);
}

// File numbers count the data file as 0 and the level files from 1 in the order given, so a map
// replaced by the first level file reports 1.
TEST_F(MapListTest, LaterFilesAndStrongerSourcesName) {
    const QString withUmapinfo =
        levelFile("one.wad", "MAP07",
                  {{"UMAPINFO", "map MAP07 { levelname = \"By UMAPINFO\" }"},
                   {"DEHACKED", "[STRINGS]\nHUSTR_7 = level 7: by dehacked\n"}});
    const QString withMapinfo =
        levelFile("two.wad", "MAP33", {{"MAPINFO", "map MAP33 lookup HUSTR_33\n"}});
    // The patch comes last, after the MAPINFO that looks up HUSTR_33. Names can therefore only be
    // settled once all files are read.
    const QString bex = put("names.bex",
                            "[STRINGS]\nHUSTR_33 = level 33: From The Patch\n"
                            "HUSTR_2 = level 2: Renamed\n");
    const MapList list = listMaps(kFreedoom2, {withUmapinfo, withMapinfo, bex});
    // 32 maps of the data file and the new MAP33. The second MAP07 replaces the first and adds no
    // line.
    ASSERT_EQ(list.maps.size(), 33u);
    const QStringList l = lines(list);
    EXPECT_EQ(l[1], "MAP02: Renamed") << "a patch's name over the data file's own";
    EXPECT_EQ(l[6], "MAP07: By UMAPINFO") << "UMAPINFO over DEHACKED";
    EXPECT_EQ(l[32], "MAP33: From The Patch") << "MAPINFO's lookup finds a later patch's string";
    EXPECT_EQ(list.maps[6].file, 1);
    EXPECT_EQ(list.maps[0].file, 0);
    EXPECT_TRUE(list.numberedMaps);
    EXPECT_FALSE(list.episodeMaps);

    // Both files name MAP07 in a UMAPINFO lump, so the sources are equally strong and the order of
    // the files decides.
    const QString later =
        levelFile("three.wad", "MAP07", {{"UMAPINFO", "map MAP07 { levelname = \"Later\" }"}});
    EXPECT_EQ(lines(listMaps(kFreedoom2, {withUmapinfo, later}))[6], "MAP07: Later");
}

TEST_F(MapListTest, TellsWhatTheLevelFilesNeed) {
    // A UDMF map is a marker, a TEXTMAP and a closing ENDMAP. The zdoom namespace adds the second
    // need to the one that UDMF itself brings.
    const QString udmf =
        put("udmf.wad", wadOf({{"SLIME01", {}},
                               {"TEXTMAP", "namespace = \"zdoom\";\nvertex{x=0;y=0;}"},
                               {"ENDMAP", {}}}));
    const QString decorate = levelFile("decorate.wad", "MAP01", {{"DECORATE", "actor X {}"}});
    std::vector<NamedLump> hexen = mapLumps(freedoom2, "MAP07");
    // The BEHAVIOR lump alone marks the map as Hexen's: its LINEDEFS are still Doom's 14-byte
    // records, which the list doesn't look into.
    hexen.push_back({"BEHAVIOR", "ACS\0"});
    const QString hexenFile = put("hexen.wad", wadOf(hexen));
    const QString episode = levelFile("episode.wad", "E1M1");
    const struct {
        const char* what;
        QString file;
        unsigned needs;
    } cases[] = {
        {"a UDMF map", udmf, kNeedsUdmf | kNeedsZDoom},
        {"DECORATE", decorate, kNeedsZDoom},
        {"a Hexen-format map", hexenFile, kNeedsHexenFormat},
        {"a vanilla map", episode, 0},
    };
    // With no data file, what is reported can only come from the one level file.
    for (const auto& c : cases) EXPECT_EQ(listMaps({}, {c.file}).needs, c.needs) << c.what;
    // The UDMF file is given last, and its marker, found in no earlier file, goes to the end of
    // the list.
    const MapList mixed = listMaps(kFreedoom2, {episode, udmf});
    EXPECT_TRUE(mixed.episodeMaps);
    EXPECT_EQ(lines(mixed).last(), "SLIME01");
}

TEST_F(MapListTest, ReadsDeeperNeedsAndEachMapOnDemand) {
    std::vector<NamedLump> boom = mapLumps(freedoom2, "MAP07");
    // Byte 6 of a line record is its type, behind two vertex numbers and the flags. Only the first
    // line is changed; 0x3000 is one of Boom's generalized types.
    for (auto& [name, bytes] : boom)
        if (name == "LINEDEFS") qToLittleEndian<quint16>(0x3000, bytes.data() + 6);
    const QString boomFile = put("boom.wad", wadOf(boom));
    EXPECT_EQ(listMaps({}, {boomFile}).needs, 0u) << "the list reads no map's lines";
    // The same file that needs nothing by the list needs Boom once its lines are read, so a caller
    // who wants the full answer must ask deepNeeds as well.
    EXPECT_EQ(deepNeeds({boomFile}), unsigned(kNeedsBoom));

    const MapRead map = readListedMap(boomFile, "MAP07", false);
    EXPECT_TRUE(map.error.isEmpty());
    EXPECT_GT(map.geometry.lines.size(), 100u);
    // The file is opened again for each map, so a marker that is gone by then has to end in a
    // message.
    EXPECT_EQ(readListedMap(boomFile, "MAP08", false).error, "the file no longer holds MAP08");
}

// A file whose directory can't be read goes to the problems and gives no maps. A map that can't be
// read keeps its line, with the reason in brackets.
TEST_F(MapListTest, BrokenFilesGiveAReasonNotAList) {
    // The directory lies at the end in 16-byte entries, so losing 20 bytes cuts into it while the
    // header still promises all of it.
    QByteArray cut = wadOf(mapLumps(freedoom2, "MAP07"));
    cut.truncate(cut.size() - 20);
    const QString cutFile = put("cut.wad", cut);
    const QString noEnd = put("noend.wad", wadOf({{"MAP05", {}}, {"TEXTMAP", "x"}}));
    // The length is given because the fifth byte is zero and would otherwise end the string.
    const QString blood = put("e1m1.map", QByteArray("BLM\x1a\x00\x07", 6));
    const MapList list = listMaps({}, {cutFile, noEnd, blood});
    EXPECT_EQ(list.problems,
              QStringList{"cut.wad: the lump directory runs past the end of the file"});
    EXPECT_EQ(lines(list),
              (QStringList{"MAP05 (can't read this map: the map has no ENDMAP lump)",
                           "e1m1.map (can't read this map: no preview: Blood's own map format "
                           "is stored scrambled)"}));
}

}  // namespace
