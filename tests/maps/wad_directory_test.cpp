// The lump directory and the map markers, from good and from hostile bytes.
#include "maps/wad_directory.h"

#include <gtest/gtest.h>

#include "maps/map_fixture.h"
#include "maps/map_markers.h"

namespace {

// Overwrites the two header fields after the 4-byte magic: the lump count at byte 4 and the
// directory offset at byte 8. The WAD is taken by value, so the caller's good copy stays as it was
// and can serve the next row.
QByteArray withHeader(QByteArray wad, qint32 count, qint32 offset) {
    qToLittleEndian<qint32>(count, wad.data() + 4);
    qToLittleEndian<qint32>(offset, wad.data() + 8);
    return wad;
}

// Finds the directory through the header, so the header must still be right when this is called.
// An entry is 16 bytes: offset, size, then an 8-byte name, which is left alone so that error
// messages can still show it.
QByteArray withEntry(QByteArray wad, int entry, qint32 offset, qint32 size) {
    const qint32 dir = qFromLittleEndian<qint32>(wad.constData() + 8);
    qToLittleEndian<qint32>(offset, wad.data() + dir + entry * 16);
    qToLittleEndian<qint32>(size, wad.data() + dir + entry * 16 + 4);
    return wad;
}

TEST(WadDirectoryTest, ReadsNamesOffsetsAndSizes) {
    const QByteArray wad = wadOf({{"MAP01", {}}, {"things", "0123456789"}, {"DEHACKED", "x"}});
    const WadDirectoryRead dir = readWad(wad);
    ASSERT_TRUE(dir.error.isEmpty()) << dir.error.toStdString();
    EXPECT_FALSE(dir.iwad);
    ASSERT_EQ(dir.lumps.size(), 3u);
    EXPECT_EQ(dir.lumps[1].name, "THINGS");  // names in capitals, cut at the first zero
    // The empty MAP01 takes no room, so the lump after it also starts at 12, right behind the
    // header.
    EXPECT_EQ(dir.lumps[1].offset, 12);
    EXPECT_EQ(dir.lumps[1].size, 10);
    EXPECT_EQ(wad.mid(dir.lumps[2].offset, dir.lumps[2].size), "x");
    // DEHACKED fills all 8 bytes of the name field, leaving no zero to end it; the reader must
    // stop at the field's width.
    EXPECT_EQ(findLump(dir.lumps, "DEHACKED"), 2);
    EXPECT_EQ(findLump(dir.lumps, "UMAPINFO"), -1);
}

// The good file is 54 bytes: header 12, data 10, two entries of 16. Several rows are chosen so
// that a careless sum would pass. 0x7FFFFFFF entries of 16 bytes wrap to -16 in 32 bits, so the
// sum needs 64. An offset of -16 with two entries ends at 16, and a size of -4 at offset 12 ends
// at 8, both inside the file, so the signs need checks of their own. Even an empty lump is refused
// when its offset lies past the end.
TEST(WadDirectoryTest, RefusesWhatLiesOutsideTheFile) {
    const QByteArray good = wadOf({{"MAP01", {}}, {"THINGS", "0123456789"}});
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"shorter than a header", "PWAD\1\0", "the file is shorter than a WAD header"},
        {"no WAD", "ZIPFILE-NOT-A-WAD", "it is not a WAD file"},
        {"negative count", withHeader(good, -1, 12), "the lump count is negative"},
        {"2^31-1 lumps", withHeader(good, 0x7FFFFFFF, 12),
         "the lump directory runs past the end of the file"},
        {"negative offset", withHeader(good, 2, -16), "the directory offset is negative"},
        {"directory past the end", withHeader(good, 2, qint32(good.size()) - 8),
         "the lump directory runs past the end of the file"},
        {"lump past the end", withEntry(good, 1, 12, 1 << 30),
         "lump 1 (THINGS) lies outside the file"},
        {"negative size", withEntry(good, 1, 12, -4), "lump 1 (THINGS) lies outside the file"},
        {"offset past the end", withEntry(good, 0, 1 << 30, 0),
         "lump 0 (MAP01) lies outside the file"},
    };
    for (const auto& c : cases) {
        const WadDirectoryRead dir = readWad(c.bytes);
        EXPECT_EQ(dir.error.toStdString(), c.error) << c.what;
        // One bad entry empties the whole list, so a caller never sees the good lumps of a refused
        // file.
        EXPECT_TRUE(dir.lumps.empty()) << c.what;
    }
}

// The pieces the other readers of WADs share: the header's magic, an entry as written, and
// whether a lump lies in the file.
TEST(WadDirectoryTest, SharedPiecesTellTheHeaderTheEntryAndItsPlace) {
    // The bytes of a literal, zeros included.
    const auto bytes = [](auto& literal) { return QByteArray(literal, sizeof literal - 1); };
    // The header test asks for a full 12 bytes and for the magic in capitals. It does not look at
    // the count: the first row has zero lumps and still passes.
    const struct {
        QByteArray first;
        bool wad;
    } heads[] = {
        {bytes("IWAD\0\0\0\0\0\0\0\0"), true},
        {bytes("PWAD\1\0\0\0\x0c\0\0\0"), true},
        {bytes("PWAD\1\0\0\0\x0c\0"), false},  // cut short of twelve bytes
        {bytes("pwad\1\0\0\0\x0c\0\0\0"), false},
        {bytes("ZWAD\1\0\0\0\x0c\0\0\0"), false},
        {QByteArray(), false},
    };
    for (const auto& h : heads)
        EXPECT_EQ(hasWadHeader(h.first), h.wad) << h.first.toHex().toStdString();

    const QByteArray wad = wadOf({{"MAP01", {}}, {"things", "0123456789"}});
    // The data ends at 12 + 10 = 22, where the directory starts. wadEntryAsWritten counts its
    // entries from the start of the bytes it is given, so the rest of the file must be cut off
    // first.
    const QByteArray directory = wad.mid(qFromLittleEndian<qint32>(wad.constData() + 8));
    const Lump entry = wadEntryAsWritten(directory, 1);
    EXPECT_EQ(entry.name, "things") << "as written, not in capitals";
    EXPECT_EQ(entry.offset, 12);
    EXPECT_EQ(entry.size, 10);
    EXPECT_TRUE(lumpInsideFile(entry, wad.size()));
    // In a file of 22 bytes a lump may end exactly at 22, and one byte more is outside. The last
    // two rows are refused for a negative size and for an offset of 23, though the latter has no
    // bytes at all.
    EXPECT_TRUE(lumpInsideFile({.offset = 12, .size = 10, .name = {}, .key = 0}, 22));
    EXPECT_FALSE(lumpInsideFile({.offset = 12, .size = 11, .name = {}, .key = 0}, 22));
    EXPECT_FALSE(lumpInsideFile({.offset = -1, .size = 1, .name = {}, .key = 0}, 22));
    EXPECT_FALSE(lumpInsideFile({.offset = 0, .size = -1, .name = {}, .key = 0}, 22));
    EXPECT_FALSE(lumpInsideFile({.offset = 23, .size = 0, .name = {}, .key = 0}, 22));
}

TEST(MapMarkersTest, FindsEveryKindOfMarker) {
    const QByteArray wad = wadOf({{"PLAYPAL", "p"},
                                  {"E1M1", {}},
                                  {"THINGS", {}},
                                  {"LINEDEFS", {}},
                                  {"VERTEXES", {}},
                                  {"SLIME01", {}},
                                  {"LINEDEFS", {}},
                                  {"VERTEXES", {}},
                                  {"BEHAVIOR", "b"},
                                  {"MAP02", {}},
                                  {"TEXTMAP", "namespace=\"zdoom\";"},
                                  {"ZNODES", {}},
                                  {"ENDMAP", {}},
                                  {"D_RUNNIN", "m"}});
    // A marker is known by the lumps that follow it, not by its name, so SLIME01 counts while
    // PLAYPAL and D_RUNNIN do not. BEHAVIOR after the map's lumps makes it Hexen, TEXTMAP makes it
    // UDMF.
    const std::vector<MapEntry> maps = findMaps(readWad(wad).lumps);
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0].marker, "E1M1");
    EXPECT_EQ(maps[0].format, MapFormat::Doom);
    // Lump numbers count from the start of the directory, not from the marker: VERTEXES is entry 4
    // although it is the third after E1M1.
    EXPECT_EQ(maps[0].lumps.vertexes, 4);
    EXPECT_EQ(maps[1].marker, "SLIME01");
    EXPECT_EQ(maps[1].format, MapFormat::Hexen);
    EXPECT_EQ(maps[2].marker, "MAP02");
    EXPECT_EQ(maps[2].format, MapFormat::Udmf);
    EXPECT_EQ(maps[2].lumps.textmap, 10);
    for (const MapEntry& m : maps) EXPECT_TRUE(m.error.isEmpty()) << m.marker.toStdString();
}

TEST(MapMarkersTest, NamesWhatAMapLacks) {
    const auto maps = findMaps(
        readWad(
            wadOf(
                {{"MAP01", {}}, {"THINGS", {}}, {"LINEDEFS", {}}, {"MAP02", {}}, {"TEXTMAP", {}}}))
            .lumps);
    // An incomplete map stays in the list with its error set, so it can be shown with the reason.
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].error, "the map has no VERTEXES lump");
    EXPECT_EQ(maps[1].error, "the map has no ENDMAP lump");
}

TEST(MapMarkersTest, OrdersEpisodesThenNumbersThenOtherNames) {
    std::vector<QByteArray> markers = {"SLIME01", "MAP10", "E2M1", "MAP02",
                                       "E1M9",    "START", "MAP33"};
    std::stable_sort(markers.begin(), markers.end(),
                     [](const QByteArray& a, const QByteArray& b) { return markerBefore(a, b); });
    const std::vector<QByteArray> expected = {"E1M9",  "E2M1",    "MAP02", "MAP10",
                                              "MAP33", "SLIME01", "START"};
    EXPECT_EQ(markers, expected);
    MarkerNumbers n;
    // The numbers come back through the pointer, so a failed parse has to stop the test before
    // they are read. Names of the MAP33 kind have no episode and give 0 for it.
    ASSERT_TRUE(markerNumbers("E3M7", &n));
    EXPECT_EQ(n.episode, 3);
    EXPECT_EQ(n.map, 7);
    ASSERT_TRUE(markerNumbers("MAP33", &n));
    EXPECT_EQ(n.episode, 0);
    EXPECT_EQ(n.map, 33);
    EXPECT_FALSE(markerNumbers("MAPX1", &n));
    EXPECT_FALSE(markerNumbers("EXMY", &n));
}

}  // namespace
