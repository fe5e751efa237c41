// The lump directory and the map markers on arbitrary bytes: nothing crashes or reads past
// the input, every lump it names lies inside the input, and every map's lumps are lumps of
// the directory.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "maps/map_markers.h"
#include "maps/wad_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
    const WadDirectoryRead dir = readWad(file);
    if (!dir.error.isEmpty()) {
        FUZZ_CHECK(dir.lumps.empty());
        return 0;
    }
    FUZZ_CHECK(qint64(dir.lumps.size()) * kLumpEntrySize <= qint64(size));
    for (const Lump& l : dir.lumps) {
        FUZZ_CHECK(l.offset >= 0 && l.size >= 0 && l.offset + l.size <= qint64(size));
        FUZZ_CHECK(l.name.size() <= 8 && !l.name.contains('\0'));
    }
    const qsizetype count = qsizetype(dir.lumps.size());
    for (const MapEntry& m : findMaps(dir.lumps)) {
        for (qsizetype i : {m.lumps.marker, m.lumps.things, m.lumps.linedefs, m.lumps.vertexes,
                            m.lumps.sectors, m.lumps.nodes, m.lumps.behavior, m.lumps.textmap})
            FUZZ_CHECK(i >= -1 && i < count);
        FUZZ_CHECK(m.marker == dir.lumps[size_t(m.lumps.marker)].name);
        FUZZ_CHECK((m.format == MapFormat::Udmf) == (m.lumps.textmap == m.lumps.marker + 1));
    }
    return 0;
}
