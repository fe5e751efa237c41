// The overhead drawing: what it draws, and where.
#include "maps/map_preview.h"

#include <gtest/gtest.h>

#include "maps/map_fixture.h"
#include "maps/map_list.h"

namespace {

struct Drawn {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    qsizetype bright = 0, dim = 0, start = 0;
};

Drawn survey(const MapPicture& p) {
    Drawn d;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = p.pixels[size_t(y * p.width + x)];
            if (c == kPreviewBackground) continue;
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.top = std::min(d.top, y);
            d.bottom = std::max(d.bottom, y);
            d.bright += c == kPreviewOneSided;
            d.dim += c == kPreviewTwoSided;
            d.start += c == kPreviewStart;
        }
    return d;
}

TEST(MapPreviewTest, DrawsASquareToTheMarginsWithItsStart) {
    MapGeometry g;
    g.vertices = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    g.lines = {{0, 1, false}, {1, 2, true}, {2, 3, false}, {3, 0, false}};
    g.hasStart = true;
    g.start = {25, 40};  // near the top, y counting upwards
    const MapPicture p = drawMapPicture(g, 205, 205);
    const Drawn d = survey(p);
    // The wider side fills the picture less its margins; the height keeps the proportion.
    EXPECT_EQ(d.left, 4);
    EXPECT_EQ(d.right, 200);
    EXPECT_EQ(d.bottom, 200);
    EXPECT_EQ(d.top, 200 - 98);
    EXPECT_GT(d.bright, 2 * 196);
    EXPECT_GT(d.dim, 90);
    EXPECT_GT(d.start, 0);
    // The start is drawn in the upper part of the room.
    const int sx = 4 + 49, sy = 200 - 78;
    EXPECT_EQ(p.pixels[size_t(sy * p.width + sx)], kPreviewStart);
    EXPECT_EQ(p.lines, 4);
    EXPECT_EQ(p.twoSided, 1);
    EXPECT_EQ(pictureDescription("MAP01: Room", g, p),
              "MAP01: Room: 4 lines (1 two-sided), 0 things, 0 sectors; the first player's "
              "start is marked.");
}

TEST(MapPreviewTest, DrawsFreedoomsMapWithinItsBounds) {
    SKIP_WITHOUT_FREEDOOM();
    const MapRead map = readListedMap(kFreedoom2, "MAP07", false);
    ASSERT_TRUE(map.error.isEmpty());
    const MapPicture p = drawMapPicture(map.geometry, 512, 384);
    const Drawn d = survey(p);
    EXPECT_GT(d.bright, 1000);
    EXPECT_GT(d.dim, 100);
    EXPECT_GT(d.start, 0);
    // The map touches two opposite margins and stays inside all four.
    EXPECT_GE(d.left, 4);
    EXPECT_GE(d.top, 4);
    EXPECT_LE(d.right, 507);
    EXPECT_LE(d.bottom, 379);
    EXPECT_TRUE((d.left == 4 && d.right == 507) || (d.top == 4 && d.bottom == 379));
}

TEST(MapPreviewTest, DrawsNothingOfVerticesTheMapLacksAndStaysInsideForFarOnes) {
    MapGeometry g;
    g.vertices = {{0, 0}};
    g.lines = {{0, 5, false}};  // a vertex the map lacks is never drawn
    EXPECT_EQ(survey(drawMapPicture(g, 64, 64)).right, -1);

    // A vertex far out (UDMF numbers may be anything finite) squeezes the rest to a corner.
    g.vertices = {{0, 0}, {1e300, -1e300}, {1, 1}};
    g.lines = {{0, 1, false}, {0, 2, true}};
    g.hasStart = true;
    g.start = {-1e300, 1e300};
    const Drawn d = survey(drawMapPicture(g, 64, 64));
    EXPECT_GE(d.left, 0);
    EXPECT_LE(d.right, 63);
    EXPECT_LE(d.bottom, 63);
}

}  // namespace
