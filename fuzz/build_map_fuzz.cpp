// Build .map files on arbitrary bytes: a map read has a line for each wall, each to a wall of
// the map, its walls within the map area (a seed has one far out), and its drawing stays
// inside its picture.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "maps/build_map.h"
#include "maps/map_preview.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
    const BuildMapRead r = readBuildMap(file);
    const MapGeometry& g = r.map.geometry;
    if (!r.map.error.isEmpty()) {
        FUZZ_CHECK(g.lines.empty());
        return 0;
    }
    FUZZ_CHECK(r.version >= 7 && r.version <= 9);
    FUZZ_CHECK(g.lines.size() == g.vertices.size());
    for (const MapLine& l : g.lines)
        FUZZ_CHECK(l.v1 < g.vertices.size() && l.v2 < g.vertices.size());
    for (const MapPoint& v : g.vertices)
        FUZZ_CHECK(std::abs(v.x) <= kFarthestCoordinate && std::abs(v.y) <= kFarthestCoordinate);
    const MapPicture p = drawMapPicture(g, 33, 17);
    FUZZ_CHECK(p.pixels.size() == size_t(33 * 17));
    return 0;
}
