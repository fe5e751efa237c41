// The UDMF reader on arbitrary text: a map read has only vertices within the map area (no NaN,
// no infinity, none far out: the seeds hold such numbers) and lines between them; a fault gives a
// reason and no geometry; the namespace read from the start alone is the one the whole read finds.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "maps/map_geometry.h"
#include "maps/map_preview.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));
    const MapRead r = readUdmfMap(text);
    if (!r.error.isEmpty()) {
        FUZZ_CHECK(r.geometry.lines.empty() && r.geometry.vertices.empty());
        return 0;
    }
    const MapGeometry& g = r.geometry;
    for (const MapPoint& v : g.vertices)
        FUZZ_CHECK(std::abs(v.x) <= kFarthestCoordinate && std::abs(v.y) <= kFarthestCoordinate);
    if (g.hasStart)
        FUZZ_CHECK(std::abs(g.start.x) <= kFarthestCoordinate &&
                   std::abs(g.start.y) <= kFarthestCoordinate);
    for (const MapLine& l : g.lines)
        FUZZ_CHECK(l.v1 < g.vertices.size() && l.v2 < g.vertices.size());
    const QByteArray head = udmfNamespace(text);
    if (!head.isEmpty()) FUZZ_CHECK(head == r.udmfNamespace);
    const MapPicture p = drawMapPicture(g, 40, 30);
    FUZZ_CHECK(p.lines == qsizetype(g.lines.size()));
    return 0;
}
