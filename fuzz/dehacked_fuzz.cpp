// DEHACKED and BEX patches on arbitrary text: every string key is in capitals and the map
// names among them name real markers (MAPxx or ExMy).
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "maps/map_markers.h"
#include "maps/map_names.h"
#include "maps/name_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));
    const StringsRead r = dehackedStrings(text);
    for (auto it = r.strings.constBegin(); it != r.strings.constEnd(); ++it)
        FUZZ_CHECK(it.key() == it.key().toUpper() && !it.key().contains('='));
    for (const MapName& n : hustrNames(r.strings)) {
        MarkerNumbers numbers;
        FUZZ_CHECK(markerNumbers(n.marker, &numbers));
        // Every name's bytes become text, whatever they are.
        FUZZ_CHECK(mapNameText(n.name).size() >= (n.name.isEmpty() ? 0 : 1));
        FUZZ_CHECK(mapLineText(n.marker, mapNameText(n.name)).startsWith(QLatin1String(n.marker)));
    }
    return 0;
}
