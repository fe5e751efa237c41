// UMAPINFO on arbitrary text: nothing crashes or hangs, and no more names come out than the
// text has "levelname" keys, each for a marker in capitals.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "maps/map_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));
    const NamesRead r = umapinfoNames(text);
    const qsizetype keys = text.toByteArray().toLower().count("levelname");
    FUZZ_CHECK(qsizetype(r.names.size()) <= keys);
    for (const MapName& n : r.names)
        FUZZ_CHECK(!n.marker.isEmpty() && n.marker == n.marker.toUpper());
    return 0;
}
