// The binary map readers (Doom and Hexen) on arbitrary lumps, and the drawing of what they
// read: a map read has only lines between its own vertices, and the drawing stays inside
// its picture.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "maps/map_geometry.h"
#include "maps/map_preview.h"
#include "maps_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool hexen = data[0] & 1;
    FuzzPieces pieces(data + 1, size - 1);
    BinaryMapLumps lumps;
    lumps.vertexes = pieces.next();
    lumps.linedefs = pieces.next();
    lumps.things = pieces.next();
    lumps.sectors = pieces.next();
    lumps.nodes = pieces.rest();
    const MapRead r = readBinaryMap(lumps, hexen);
    if (!r.error.isEmpty()) {
        FUZZ_CHECK(r.geometry.lines.empty() && r.geometry.vertices.empty());
        return 0;
    }
    const MapGeometry& g = r.geometry;
    FUZZ_CHECK(qsizetype(g.vertices.size()) * 4 == lumps.vertexes.size());
    for (const MapLine& l : g.lines)
        FUZZ_CHECK(l.v1 < g.vertices.size() && l.v2 < g.vertices.size());
    const MapPicture p = drawMapPicture(g, 64, 48);
    FUZZ_CHECK(p.pixels.size() == size_t(64 * 48));
    FUZZ_CHECK(p.lines == qsizetype(g.lines.size()));
    return 0;
}
