// The map formats' readers: Freedoom's real maps, maps made here in the Hexen, UDMF and Build
// formats, and broken ones.
#include <gtest/gtest.h>

#include "maps/build_map.h"
#include "maps/map_fixture.h"
#include "maps/map_geometry.h"
#include "maps/map_needs.h"

namespace {

// The result holds views into the lumps of the map passed in, so that list has to outlive it. The
// initializers are positional and must follow the order of the struct's fields. A lump the map
// lacks comes through as lumpNamed's empty array: squareRoom makes no NODES, for instance, so
// nodes is empty for its maps.
BinaryMapLumps binaryLumps(const std::vector<NamedLump>& map) {
    return {lumpNamed(map, "VERTEXES"), lumpNamed(map, "LINEDEFS"), lumpNamed(map, "THINGS"),
            lumpNamed(map, "SECTORS"), lumpNamed(map, "NODES")};
}

TEST(BinaryMapTest, ReadsFreedoomsMaps) {
    SKIP_WITHOUT_FREEDOOM();
    const QByteArray wad = fileBytes(kFreedoom2);
    const auto map = mapLumps(wad, "MAP07");
    // mapLumps gives an empty list when the marker is not found. Without this stop the size checks
    // below would compare against empty lumps, zero records on both sides.
    ASSERT_FALSE(map.empty());
    const MapRead r = readBinaryMap(binaryLumps(map), false);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    // Expected counts come from the raw lump sizes divided by the Doom format's record sizes: 4
    // bytes a vertex, 14 a line, 10 a thing and 26 a sector.
    EXPECT_EQ(r.geometry.vertices.size(), size_t(lumpNamed(map, "VERTEXES").size() / 4));
    EXPECT_EQ(r.geometry.lines.size(), size_t(lumpNamed(map, "LINEDEFS").size() / 14));
    EXPECT_EQ(r.geometry.things, lumpNamed(map, "THINGS").size() / 10);
    EXPECT_EQ(r.geometry.sectors, lumpNamed(map, "SECTORS").size() / 26);
    EXPECT_TRUE(r.geometry.hasStart);
    const auto twoSided = std::count_if(r.geometry.lines.begin(), r.geometry.lines.end(),
                                        [](const MapLine& l) { return l.twoSided; });
    // The two strict bounds together catch a reader that marks no line two-sided as well as one
    // that marks all of them so.
    EXPECT_GT(twoSided, 0);
    EXPECT_LT(twoSided, qsizetype(r.geometry.lines.size()));
}

// A square room of four lines, one of them two-sided, and the first player's start in it.
TEST(BinaryMapTest, ReadsAHexenFormatMap) {
    // Hexen records are wider than Doom's: squareRoom(true) writes 16 bytes a line and 20 a thing.
    // The temporary room lives until the end of this full statement, which is long enough for the
    // views the reader is given.
    const MapRead r = readBinaryMap(binaryLumps(squareRoom(true)), true);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    ASSERT_EQ(r.geometry.lines.size(), 4u);
    EXPECT_TRUE(r.geometry.lines[0].twoSided);
    EXPECT_FALSE(r.geometry.lines[1].twoSided);
    ASSERT_TRUE(r.geometry.hasStart);
    // A Hexen thing starts with a 16-bit id, so x is its second field. Read with Doom's layout,
    // the same bytes would give x = 0 and y = 64.
    EXPECT_EQ(r.geometry.start.x, 64);
    EXPECT_EQ(r.geometry.start.y, 32);
    EXPECT_EQ(r.needs, unsigned(kNeedsHexenFormat));
}

// Each row changes one property of a plain Doom-format room and names the exact set of needs, so a
// surplus bit fails as surely as a missing one. The rows sit at the edges of ranges: 271 and 272
// add kNeedsMbf, while 273 is back to kNeedsBoom alone. Some show a bit that cancels others: line
// flags 0x2000 ask for kNeedsMbf21, but 0x2800, with 0x0800 added, asks for nothing. Thing flags
// 0x01E7 likewise contain the bits of 0x0087 and 0x0047, yet 0x0100 among them voids both.
TEST(BinaryMapTest, TellsWhatTheLinesThingsAndSectorsNeed) {
    const struct {
        const char* what;
        std::vector<NamedLump> map;
        unsigned needs;
    } cases[] = {
        {"a vanilla door", squareRoom(false, 1), 0},
        {"the last vanilla type", squareRoom(false, 141), 0},
        {"a Boom type", squareRoom(false, 242), kNeedsBoom},
        {"a generalized type", squareRoom(false, 0x3000), kNeedsBoom},
        {"an MBF21 scroller", squareRoom(false, 1024), kNeedsMbf21},
        {"MBF21's block-players flag", squareRoom(false, 0, 0x2000), kNeedsMbf21},
        {"junk flags with the reserved bit", squareRoom(false, 0, 0x2800), 0},
        {"Boom's pass-use flag", squareRoom(false, 0, 0x0200), kNeedsBoom},
        {"an MBF friendly thing", squareRoom(false, 0, 0, 0x0087), kNeedsBoom | kNeedsMbf},
        {"Boom's not-in-coop thing", squareRoom(false, 0, 0, 0x0047), kNeedsBoom},
        {"an MBF sky transfer", squareRoom(false, 271), kNeedsBoom | kNeedsMbf},
        {"an MBF flipped sky transfer", squareRoom(false, 272), kNeedsBoom | kNeedsMbf},
        {"the Boom type after them", squareRoom(false, 273), kNeedsBoom},
        {"junk thing flags", squareRoom(false, 0, 0, 0x01E7), 0},
        {"a Boom secret sector", squareRoom(false, 0, 0, 7, 128), kNeedsBoom},
        {"an MBF21 sector", squareRoom(false, 0, 0, 7, 0x1000), kNeedsMbf21},
        {"a vanilla sector", squareRoom(false, 0, 0, 7, 9), 0},
    };
    for (const auto& c : cases) {
        const MapRead r = readBinaryMap(binaryLumps(c.map), false);  // c.map outlives the views
        EXPECT_TRUE(r.error.isEmpty()) << c.what;
        EXPECT_EQ(r.needs, c.needs) << c.what;
    }
    // The room needs a name here because the views in extended are used in later statements; a
    // temporary would be gone by then.
    const auto room = squareRoom(false);
    auto extended = binaryLumps(room);
    // The room has no nodes of its own, so these four letters are the whole lump. They alone are
    // enough to raise the need.
    extended.nodes = "XNOD";
    EXPECT_EQ(readBinaryMap(extended, false).needs, unsigned(kNeedsLimitRemoving));
}

TEST(BinaryMapTest, RefusesBrokenLumps) {
    auto room = squareRoom(false);
    QByteArray farVertex = lumpNamed(room, "LINEDEFS");
    qToLittleEndian<quint16>(40000, farVertex.data() + 14 + 2);
    const struct {
        const char* what;
        BinaryMapLumps lumps;
        const char* error;
    } cases[] = {
        {"a vertex out of range",
         {lumpNamed(room, "VERTEXES"), farVertex, {}, {}, {}},
         "line 1 uses vertex 40000 of 4"},
        {"half a vertex",
         {lumpNamed(room, "VERTEXES").chopped(2), lumpNamed(room, "LINEDEFS"), {}, {}, {}},
         "the VERTEXES lump's size (14 bytes) is not a whole number of 4-byte records"},
        {"half a line",
         {lumpNamed(room, "VERTEXES"), lumpNamed(room, "LINEDEFS").chopped(3), {}, {}, {}},
         "the LINEDEFS lump's size (53 bytes) is not a whole number of 14-byte records"},
        {"a cut thing",
         {lumpNamed(room, "VERTEXES"), lumpNamed(room, "LINEDEFS"), "123", {}, {}},
         "the THINGS lump's size (3 bytes) is not a whole number of 10-byte records"},
    };
    for (const auto& c : cases) {
        const MapRead r = readBinaryMap(c.lumps, false);
        EXPECT_EQ(r.error.toStdString(), c.error) << c.what;
        // A refused map hands out no lines at all, even in the cut-thing row, where the vertices
        // and lines themselves are whole.
        EXPECT_TRUE(r.geometry.lines.empty()) << c.what;
    }
}

// Being a raw string, the text keeps its backslashes, so the reader itself has to deal with the
// escaped quotes in the comment field. Only the first linedef has a sideback, and only the first
// thing is of type 1, the first player's start; the other just adds to the count.
const char kUdmfRoom[] = R"(// a room
namespace = "zdoom";
vertex { x = 0.0; y = 0.0; }
vertex { x = 256.0; y = 0.0; }
vertex { x = 256.0; y = -128.5; }
/* a comment
   over two lines */
linedef { v1 = 0; v2 = 1; sidefront = 0; sideback = 1; }
linedef { v1 = 1; v2 = 2; sidefront = 0; blocking = true; }
linedef { v1 = 2; v2 = 0; sidefront = 0; comment = "a \"quoted\" word"; }
thing { x = 32.0; y = -16.0; type = 1; }
thing { x = 40.0; y = -16.0; type = 3004; }
sector { heightfloor = 0; texturefloor = "FLOOR0_1"; }
)";

TEST(UdmfMapTest, ReadsARoom) {
    const MapRead r = readUdmfMap(kUdmfRoom);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.udmfNamespace, "zdoom");
    EXPECT_EQ(r.needs, unsigned(kNeedsUdmf | kNeedsZDoom));
    ASSERT_EQ(r.geometry.vertices.size(), 3u);
    // -128.5 has an exact binary form, so plain equality holds, and it shows that fractions are
    // kept.
    EXPECT_EQ(r.geometry.vertices[2].y, -128.5);
    ASSERT_EQ(r.geometry.lines.size(), 3u);
    EXPECT_TRUE(r.geometry.lines[0].twoSided);
    EXPECT_FALSE(r.geometry.lines[1].twoSided);
    EXPECT_EQ(r.geometry.things, 2);
    EXPECT_EQ(r.geometry.sectors, 1);
    ASSERT_TRUE(r.geometry.hasStart);
    EXPECT_EQ(r.geometry.start.x, 32);
    // The text opens with a comment, which this shorter look must skip before it finds the
    // namespace.
    EXPECT_EQ(udmfNamespace(kUdmfRoom), "zdoom");
    EXPECT_EQ(readUdmfMap("namespace = \"dsda\";").needs, unsigned(kNeedsUdmf));
    // The first namespace holds, in the whole read as in the list's look at the start.
    const char twice[] = "namespace = \"dsda\"; namespace = \"zdoom\";";
    EXPECT_EQ(readUdmfMap(twice).udmfNamespace, "dsda");
    EXPECT_EQ(udmfNamespace(twice), "dsda");
}

TEST(UdmfMapTest, RefusesBrokenText) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"namespace = \"doom\";\nvertex { x = 1O.0; y = 0; }", "line 2: 1O.0 is not a number"},
        {"vertex { x = 1.0; y = 0.0; }\nlinedef { v1 = 0; v2 = 7; }", "line 0 uses vertex 7 of 1"},
        {"vertex { x = 1.0; y = 0.0; }\nlinedef { v1 = 0; v2 = 0.5; }",
         "line 0 uses vertex 0.5 of 1"},
        {"thing { x = 1; y = 2; type = 1;", "line 1: a block is not closed"},
        {"namespace = \"zdoom;\n", "line 2: a string is not closed"},
        {"/* no end", "line 1: a comment is not closed"},
        {"vertex { y = 3; }", "line 1: vertex 0 has no x or y"},
        {"vertex { x = 1e999; y = 0; }", "line 1: 1e999 is not a number"},
        {"linedef v1 = 0;", "line 1: \"{\" or \"=\" was expected after linedef"},
        {"vertex { x = 1 y = 2; }", "line 1: \";\" was expected"},
    };
    for (const auto& c : cases) {
        const MapRead r = readUdmfMap(c.text);
        EXPECT_EQ(r.error.toStdString(), c.error) << c.text;
        EXPECT_TRUE(r.geometry.lines.empty()) << c.text;
    }
}

// A Build map: a square sector of four walls, the last one facing a second sector.
QByteArray buildSquare(int version, int point2Of3 = 0) {
    // The layout is a 20-byte header, a 2-byte count with one 40-byte sector, a 2-byte count with
    // four 32-byte walls, and a 2-byte count with one 44-byte sprite: 238 bytes in all. The tests
    // below cut the file by these sizes, so a change here moves their cuts.
    QByteArray m;
    put32(m, version);
    put32(m, 512);  // start x, y, z
    put32(m, 256);
    put32(m, 0);
    put16(m, 0);  // angle
    put16(m, 0);  // start sector
    put16(m, 1);  // sectors
    m.append(QByteArray(40, '\0'));
    put16(m, 4);  // walls
    const std::pair<int, int> corners[] = {{0, 0}, {1024, 0}, {1024, 1024}, {0, 1024}};
    for (int i = 0; i < 4; ++i) {
        put32(m, corners[i].first);
        put32(m, corners[i].second);
        // Each wall names the wall where it ends. The last one closes the loop with the default 0,
        // and a test can pass another number to break it.
        put16(m, i == 3 ? point2Of3 : i + 1);
        put16(m, i == 3 ? 7 : -1);  // nextwall
        put16(m, i == 3 ? 1 : -1);  // nextsector
        // The fields above take 14 bytes, two of 4 and three of 2; zeros fill the rest of the
        // 32-byte wall.
        m.append(QByteArray(32 - 14, '\0'));
    }
    put16(m, 1);  // sprites
    m.append(QByteArray(44, '\0'));
    return m;
}

TEST(BuildMapTest, ReadsVersionsSevenAndEight) {
    for (int version : {7, 8}) {
        const BuildMapRead r = readBuildMap(buildSquare(version));
        ASSERT_TRUE(r.map.error.isEmpty()) << r.map.error.toStdString();
        EXPECT_EQ(r.version, version);
        const MapGeometry& g = r.map.geometry;
        ASSERT_EQ(g.lines.size(), 4u);
        // A wall's end is the start of the wall it leads to, so wall 3 ends at vertex 0.
        EXPECT_EQ(g.lines[3].v2, 0u);
        EXPECT_TRUE(g.lines[3].twoSided);
        EXPECT_FALSE(g.lines[0].twoSided);
        EXPECT_EQ(g.vertices[2].x, 1024);
        // Build's y axis grows downwards, unlike Doom's, and whoever draws the geometry has to
        // know it.
        EXPECT_TRUE(g.yDown);
        EXPECT_EQ(g.start.x, 512);
        EXPECT_EQ(g.things, 1);
        EXPECT_EQ(r.map.needs, version == 8 ? unsigned(kNeedsBuildV8) : 0u);
    }
}

TEST(BuildMapTest, RefusesBrokenMapsAndNamesBloodsOwn) {
    // The cut at 114 bytes leaves 50 bytes of walls: one whole wall and 18 bytes of the second.
    // Dropping a single byte at the end cuts the sprite. The -2 row shows that the wall number is
    // read as signed and checked at both ends. The row starting with BLM gives its length, 6,
    // because the literal holds a zero byte where a plain conversion would stop.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"a cut header", buildSquare(7).left(10), "the file ends inside its header"},
        {"cut walls", buildSquare(7).left(20 + 2 + 40 + 2 + 50), "the file ends inside its walls"},
        {"cut sprites", buildSquare(7).chopped(1), "the file ends inside its sprites"},
        {"a wall leading nowhere", buildSquare(7, 9), "wall 3 leads to wall 9 of 4"},
        {"a wall leading backwards", buildSquare(7, -2), "wall 3 leads to wall -2 of 4"},
        {"version 6", buildSquare(6), "no preview: Build map version 6 is not read here"},
        {"Blood", QByteArray("BLM\x1a\x00\x07", 6),
         "no preview: Blood's own map format is stored scrambled"},
    };
    for (const auto& c : cases) {
        const BuildMapRead r = readBuildMap(c.bytes);
        EXPECT_EQ(r.map.error.toStdString(), c.error) << c.what;
        EXPECT_TRUE(r.map.geometry.lines.empty()) << c.what;
    }
}

}  // namespace
