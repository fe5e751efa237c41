// Maps made to hurt: points far apart or not numbers at all, lumps larger than any map's, many
// maps in one file, names with control and direction characters.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "maps/build_map.h"
#include "maps/map_fixture.h"
#include "maps/map_list.h"
#include "maps/map_loader.h"
#include "maps/map_needs.h"
#include "maps/map_preview.h"
#include "maps/name_text.h"
#include "support/file_bytes.h"

namespace {

class HostileMapsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    QString put(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    // A WAD whose one lump is `size` bytes of nothing: the file is sparse, so a lump of any
    // size costs the disk nothing.
    QString sparseWad(const QString& name, const std::vector<QByteArray>& before,
                      const QByteArray& bigLump, qint64 size,
                      const std::vector<QByteArray>& after) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray directory;
        auto entry = [&](qint64 offset, qint64 length, const QByteArray& lump) {
            QByteArray e(16, '\0');
            qToLittleEndian<qint32>(qint32(offset), e.data());
            qToLittleEndian<qint32>(qint32(length), e.data() + 4);
            e.replace(8, lump.size(), lump);
            directory += e.left(16);
        };
        for (const QByteArray& lump : before) entry(12, 0, lump);
        entry(12, size, bigLump);
        for (const QByteArray& lump : after) entry(12 + size, 0, lump);
        QByteArray header("PWAD", 4);
        put32(header, qint32(before.size() + 1 + after.size()));
        put32(header, qint32(12 + size));
        f.write(header);
        f.seek(12 + size);
        f.write(directory);
        return path;
    }
};

// Far apart (each finite, their distance not), out of range, or no numbers at all.
TEST_F(HostileMapsTest, FarOrNonNumberPointsMakeAMapThatCantBeRead) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"vertex { x = 1.7e308; y = 0; }\nvertex { x = -1.7e308; y = 0; }\n"
         "linedef { v1 = 0; v2 = 1; }",
         "line 1: vertex 0 lies at (1.7e+308, 0), outside the area a map can use (16777216 "
         "units each way)"},
        {"vertex { x = 0; y = 0; }\nvertex { x = 0; y = -20000000; }",
         "line 2: vertex 1 lies at (0, -2e+07), outside the area a map can use (16777216 units "
         "each way)"},
        {"vertex { x = 0; y = 0; }\nthing { x = 1e300; y = 0; type = 1; }",
         "line 2: thing 0 lies at (1e+300, 0), outside the area a map can use (16777216 units "
         "each way)"},
        {"vertex { x = -nan; y = 0; }", "line 1: -nan is not a number"},
        {"vertex { x = -inf; y = 0; }", "line 1: -inf is not a number"},
        {"vertex { x = 1e400; y = 0; }", "line 1: 1e400 is not a number"},
        {"vertex { x = nan; y = 0; }", "line 1: vertex 0 has no x or y"},
    };
    for (const auto& c : cases) {
        const MapRead r = readUdmfMap(c.text);
        EXPECT_EQ(r.error.toStdString(), c.error) << c.text;
        EXPECT_TRUE(r.geometry.vertices.empty()) << c.text;
    }
    // The farthest a point may lie is still a map.
    EXPECT_EQ(readUdmfMap("vertex { x = 16777216; y = -16777216; }").error, QString());

    // A Build map's walls hold 32-bit numbers: one far out is refused the same way.
    QByteArray build;
    for (qint32 v : {7, 0, 0, 0}) put32(build, v);
    put16(build, 0);
    put16(build, 0);
    put16(build, 0);  // no sectors
    put16(build, 2);  // two walls
    for (qint32 x : {0, 1 << 30}) {
        put32(build, x);
        put32(build, 0);
        put16(build, x ? 0 : 1);
        put16(build, -1);
        put16(build, -1);
        build.append(QByteArray(32 - 14, '\0'));
    }
    put16(build, 0);
    EXPECT_EQ(readBuildMap(build).map.error,
              "wall 1 lies at (1.07374e+09, 0), outside the area a map can use (16777216 units "
              "each way)");
}

// What crashed the launcher when such a file was merely chosen: the drawing of its first map,
// asked for as soon as the list arrives.
TEST_F(HostileMapsTest, TheLoaderTellsWhyAFarApartMapIsNotDrawn) {
    const QString file =
        put("far.wad", wadOf({{"MAP01", {}},
                              {"TEXTMAP",
                               "namespace = \"zdoom\";\nvertex { x = 1.7e308; y = 0; }\n"
                               "vertex { x = -1.7e308; y = 0; }\nlinedef { v1 = 0; v2 = 1; }\n"},
                              {"ENDMAP", {}}}));
    MapLoader loader;
    bool answered = false;
    MapRead map;
    MapPicture picture;
    QObject::connect(&loader, &MapLoader::pictureReady,
                     [&](const QByteArray&, const MapRead& m, const MapPicture& p) {
                         map = m;
                         picture = p;
                         answered = true;
                     });
    loader.requestPicture(file, "MAP01", false, QSize(64, 48));
    QDeadlineTimer deadline(20000);
    while (!answered && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(answered);
    EXPECT_EQ(unreadableText(map.error),
              "can't read this map: line 2: vertex 0 lies at (1.7e+308, 0), outside the area a "
              "map can use (16777216 units each way)");
    EXPECT_EQ(picture.lines, 0);
    EXPECT_EQ(picture.pixels.size(), size_t(64 * 48));
}

// The drawing is handed geometry from anywhere: whatever the numbers, every pixel it sets lies
// in its picture, and what it can place it draws.
TEST_F(HostileMapsTest, TheDrawingStaysInsideItsPictureWhateverItIsGiven) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double big = std::numeric_limits<double>::max();
    const struct {
        const char* what;
        std::vector<MapPoint> points;
        qsizetype drawn;  // lines drawn of the two
    } cases[] = {
        {"far apart", {{1.7e308, 0}, {-1.7e308, 0}, {0, 1e308}}, 2},
        {"the largest numbers", {{big, big}, {-big, -big}, {big, -big}}, 2},
        {"an infinity", {{inf, 0}, {0, 0}, {1, 1}}, 1},
        {"NaN", {{nan, nan}, {0, 0}, {10, 10}}, 1},
        {"all NaN", {{nan, 0}, {0, nan}, {nan, nan}}, 0},
        {"the smallest numbers", {{4.9e-324, 0}, {0, -4.9e-324}, {0, 0}}, 2},
    };
    for (const auto& c : cases) {
        MapGeometry g;
        g.vertices = c.points;
        g.lines = {{0, 1, false}, {1, 2, true}};
        g.hasStart = true;
        g.start = c.points[0];
        for (const auto& [w, h] : {std::pair{64, 48}, std::pair{1, 1}, std::pair{300, 9}}) {
            const MapPicture p = drawMapPicture(g, w, h);
            ASSERT_EQ(p.pixels.size(), size_t(p.width) * size_t(p.height)) << c.what;
            EXPECT_EQ(p.lines, c.drawn) << c.what << " at " << w << "x" << h;
            qsizetype lit = 0;
            for (uint32_t px : p.pixels) lit += px != kPreviewBackground;
            EXPECT_EQ(lit > 0, c.drawn > 0) << c.what;
        }
    }
}

// Past the cap a map lump is not read at all: the list says why, the drawing and the needs
// read nothing of it.
TEST_F(HostileMapsTest, AMapLumpPastTheCapIsListedAsOneThatCantBeRead) {
    const QString textmap = sparseWad("textmap.wad", {"MAP01"}, "TEXTMAP", 70LL << 20, {"ENDMAP"});
    const QString linedefs =
        sparseWad("linedefs.wad", {"MAP02", "THINGS"}, "LINEDEFS", (17LL << 20) + 14, {"VERTEXES"});
    const MapList list = listMaps({}, {textmap, linedefs});
    ASSERT_EQ(list.maps.size(), 2u);
    EXPECT_EQ(list.maps[0].line,
              "MAP01 (can't read this map: its TEXTMAP of 70 MB is larger than the launcher "
              "reads)");
    EXPECT_EQ(list.maps[1].line,
              "MAP02 (can't read this map: its LINEDEFS of 18 MB is larger than the launcher "
              "reads)");
    EXPECT_EQ(readListedMap(textmap, "MAP01", false).error,
              "its TEXTMAP of 70 MB is larger than the launcher reads");
    EXPECT_EQ(readListedMap(linedefs, "MAP02", false).error,
              "its LINEDEFS of 18 MB is larger than the launcher reads");
    EXPECT_EQ(deepNeeds({linedefs}), 0u);

    // A Build map is one file: the same for the file.
    const QString build = dir.filePath("huge.map");
    QFile f(build);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(17LL << 20));
    f.close();
    EXPECT_EQ(listMaps({}, {build}).maps.at(0).line,
              "huge.map (can't read this map: the file of 17 MB is larger than the launcher "
              "reads)");
}

// The bytes the process has read from files so far (Linux).
qint64 bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar: ")) return line.mid(7).toLongLong();
    return -1;
}

// The needs of a file of many maps read its directory once, not once per map: what is read
// is about the file, not the file times its maps.
TEST_F(HostileMapsTest, TheNeedsReadAFilesDirectoryOnce) {
    if (bytesRead() < 0) GTEST_SKIP() << "no /proc/self/io here";
    QByteArray vertexes, linedefs;
    for (int v : {0, 0, 64, 0}) put16(vertexes, v);
    for (int v : {0, 1, 0, 0, 0, 0, 0xFFFF}) put16(linedefs, v);
    std::vector<NamedLump> lumps;
    constexpr int kMaps = 1500;
    for (int i = 0; i < kMaps; ++i) {
        lumps.push_back({"MAP" + QByteArray::number(i), {}});
        lumps.push_back({"THINGS", {}});
        lumps.push_back({"LINEDEFS", linedefs});
        lumps.push_back({"VERTEXES", vertexes});
        lumps.push_back({"SECTORS", {}});
    }
    // One map with a Boom line type, the last, so every map is looked at.
    QByteArray boom = linedefs;
    qToLittleEndian<quint16>(0x3000, boom.data() + 6);
    lumps[lumps.size() - 3].second = boom;
    const QByteArray wad = wadOf(lumps);
    const QString file = put("many.wad", wad);
    const qint64 before = bytesRead();
    EXPECT_EQ(deepNeeds({file}), unsigned(kNeedsBoom));
    const qint64 read = bytesRead() - before;
    EXPECT_LT(read, 3 * wad.size()) << "read " << read << " bytes of a file of " << wad.size();
}

// Names from files with control and direction characters: shown as visible pictures or
// dropped, the marker first.
TEST_F(HostileMapsTest, ControlAndDirectionCharactersInNamesAreShownOrDropped) {
    const struct {
        QByteArray marker;
        QString name;
        QString line;
    } cases[] = {
        {"MAP07", QStringLiteral("Abc\u202eDCBA"), QStringLiteral("MAP07: AbcDCBA")},
        {"MAP07", QStringLiteral("\u202e\u2067Reversed\u2069\u200f"),
         QStringLiteral("MAP07: Reversed")},
        {"MAP01", QStringLiteral("Esc\x1b and bell\x07"),
         QStringLiteral("MAP01: Esc\u241b and bell\u2407")},
        {"MAP02", QStringLiteral("Two\nlines\r\nand\u2028more\u0085 end"),
         QStringLiteral("MAP02: Two\u240alines\u240d\u240aand\u2424more\u2424 end")},
        {"MAP03", QStringLiteral("C1\u0090\u009b controls \u202a\u202b\u202c\u202d\u2066\u2068"),
         QStringLiteral("MAP03: C1 controls")},
        {"MAP\x1b"
         "4",
         QStringLiteral("Marker"), QStringLiteral("MAP\u241b4: Marker")},
        {"E1M1", QStringLiteral("E1M1: \u202eTitle\x7f"), QStringLiteral("E1M1: Title\u2421")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapLineText(c.marker, c.name).toStdString(), c.line.toStdString())
            << c.marker.toStdString();

    // From a file, as the list shows them.
    const QString file = put("names.wad", wadOf({{"MAP01", {}},
                                                 {"TEXTMAP", "namespace = \"zdoom\";"},
                                                 {"ENDMAP", {}},
                                                 {"UMAPINFO",
                                                  "map MAP01 { levelname = \"Abc\xe2\x80\xae"
                                                  "DCBA\x1b\" }"}}));
    const MapList list = listMaps({}, {file});
    ASSERT_EQ(list.maps.size(), 1u);
    EXPECT_EQ(list.maps[0].line.toStdString(),
              QStringLiteral("MAP01: AbcDCBA\u241b").toStdString());
}

}  // namespace
