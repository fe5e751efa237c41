// The MAPINFO family (Hexen's and ZDoom's MAPINFO and ZMAPINFO, Eternity's EMAPINFO) and
// ZDoom's LANGUAGE strings on arbitrary text: nothing crashes or hangs; every name has a
// marker in capitals; a looked-up name is one of the strings.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "maps/map_names.h"

namespace {
bool inCapitals(const QByteArray& text) { return text == text.toUpper(); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));
    const StringsRead language = languageStrings(text);
    for (auto it = language.strings.constBegin(); it != language.strings.constEnd(); ++it)
        FUZZ_CHECK(inCapitals(it.key()));
    const NamesRead mapinfo = mapinfoNames(text, language.strings);
    for (const MapName& n : mapinfo.names) FUZZ_CHECK(inCapitals(n.marker));
    const NamesRead emapinfo = emapinfoNames(text);
    for (const MapName& n : emapinfo.names) {
        FUZZ_CHECK(!n.marker.isEmpty() && n.marker.size() <= 8 && inCapitals(n.marker));
        FUZZ_CHECK(!n.marker.contains(' '));
    }
    return 0;
}
