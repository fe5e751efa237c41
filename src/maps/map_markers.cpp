/*
 * Finds the maps in a WAD directory by the order of its lumps, without reading their contents, and
 * sorts markers. findMaps looks one lump ahead for the start of a map and hands over to takeUdmf
 * or takeBinary, which fill the entry and return the index where the search goes on. Sorting goes
 * through markerNumbers, whose result keyOf turns into a kind and numbers for markerBefore.
 */
#include "maps/map_markers.h"

#include <array>

namespace {
// The lumps a binary map is made of, in any order after its marker. Names are compared by
// their keys: a directory of thousands of lumps is walked once per list.
constexpr std::array<quint64, 14> kBinaryLumps = {
    lumpKey("THINGS"), lumpKey("LINEDEFS"), lumpKey("SIDEDEFS"), lumpKey("VERTEXES"),
    lumpKey("SEGS"),   lumpKey("SSECTORS"), lumpKey("NODES"),    lumpKey("SECTORS"),
    lumpKey("REJECT"), lumpKey("BLOCKMAP"), lumpKey("BEHAVIOR"), lumpKey("SCRIPTS"),
    lumpKey("LEAFS"),  lumpKey("LIGHTS")};
constexpr quint64 kThings = lumpKey("THINGS");
constexpr quint64 kLinedefs = lumpKey("LINEDEFS");
constexpr quint64 kTextmap = lumpKey("TEXTMAP");
constexpr quint64 kEndmap = lumpKey("ENDMAP");

bool isBinaryMapLump(quint64 key) {
    for (quint64 k : kBinaryLumps)
        if (key == k) return true;
    return false;
}

// The first lump of a name counts and repeats are ignored. Map lumps without a slot, such as SEGS,
// leave no trace.
void noteLump(MapLumps& lumps, quint64 key, qsizetype index) {
    struct Slot {
        quint64 key;
        qsizetype MapLumps::*place;
    };
    static constexpr std::array<Slot, 8> kSlots = {{{lumpKey("THINGS"), &MapLumps::things},
                                                    {lumpKey("LINEDEFS"), &MapLumps::linedefs},
                                                    {lumpKey("SIDEDEFS"), &MapLumps::sidedefs},
                                                    {lumpKey("VERTEXES"), &MapLumps::vertexes},
                                                    {lumpKey("SECTORS"), &MapLumps::sectors},
                                                    {lumpKey("NODES"), &MapLumps::nodes},
                                                    {lumpKey("BEHAVIOR"), &MapLumps::behavior},
                                                    {lumpKey("TEXTMAP"), &MapLumps::textmap}}};
    for (const Slot& s : kSlots)
        if (key == s.key && lumps.*s.place < 0) lumps.*s.place = index;
}

// A UDMF map runs from its TEXTMAP to ENDMAP; returns the index after it.
qsizetype takeUdmf(const std::vector<Lump>& lumps, qsizetype at, MapEntry& map) {
    map.format = MapFormat::Udmf;
    qsizetype i = at + 1;
    for (; i < qsizetype(lumps.size()); ++i) {
        const quint64 key = lumps[size_t(i)].key;
        if (key == kEndmap) return i + 1;
        noteLump(map.lumps, key, i);
    }
    // Without ENDMAP the rest of the directory is used up, so this is the last map found; it is
    // still listed, with its error.
    map.error = QStringLiteral("the map has no ENDMAP lump");
    return i;
}

// Here at is the marker, but in takeUdmf it is the TEXTMAP. The first lump that is no map lump
// ends the map and may be the next marker, so its index is returned unskipped: a marker at 10 with
// map lumps at 11 to 20 gives 21.
qsizetype takeBinary(const std::vector<Lump>& lumps, qsizetype at, MapEntry& map) {
    qsizetype i = at + 1;
    for (; i < qsizetype(lumps.size()) && isBinaryMapLump(lumps[size_t(i)].key); ++i)
        noteLump(map.lumps, lumps[size_t(i)].key, i);
    // Decided after the loop, since BEHAVIOR may stand anywhere among the lumps.
    map.format = map.lumps.behavior >= 0 ? MapFormat::Hexen : MapFormat::Doom;
    if (map.lumps.vertexes < 0 || map.lumps.linedefs < 0)
        map.error = QStringLiteral("the map has no %1 lump")
                        .arg(map.lumps.vertexes < 0 ? "VERTEXES" : "LINEDEFS");
    return i;
}

int digits(QByteArrayView text) {
    // At most four digits, so n stays within 9999 and can't overflow.
    if (text.isEmpty() || text.size() > 4) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Sorting keys: a kind (episode maps, MAPxx, other) and the numbers within it.
struct Key {
    int kind;
    int episode;
    int map;
};

Key keyOf(QByteArrayView marker) {
    MarkerNumbers n;
    if (!markerNumbers(marker, &n)) return {2, 0, 0};
    // E1M3 gives {0, 1, 3} and MAP07 gives {1, 0, 7}, so comparing kinds first puts E1M3 ahead.
    return {n.episode > 0 ? 0 : 1, n.episode, n.map};
}
}  // namespace

std::vector<MapEntry> findMaps(const std::vector<Lump>& lumps) {
    std::vector<MapEntry> maps;
    qsizetype i = 0;
    // The last lump has nothing after it and can't be a marker.
    while (i + 1 < qsizetype(lumps.size())) {
        const quint64 next = lumps[size_t(i + 1)].key;
        const bool udmf = next == kTextmap;
        if (!udmf && next != kThings && next != kLinedefs) {
            ++i;
            continue;
        }
        MapEntry map;
        map.marker = lumps[size_t(i)].name;
        map.lumps.marker = i;
        if (udmf) {
            // takeUdmf starts noting after this lump, so it is recorded here.
            map.lumps.textmap = i + 1;
            i = takeUdmf(lumps, i + 1, map);
        } else {
            i = takeBinary(lumps, i, map);
        }
        maps.push_back(std::move(map));
    }
    return maps;
}

// Upper case only, and *numbers is left alone on failure. E1M10 is no match, being five characters
// long without MAP in front; MAP100 gives map 100.
bool markerNumbers(QByteArrayView marker, MarkerNumbers* numbers) {
    if (marker.size() == 4 && marker[0] == 'E' && marker[2] == 'M') {
        const int e = digits(marker.sliced(1, 1));
        const int m = digits(marker.sliced(3, 1));
        if (e < 0 || m < 0) return false;
        *numbers = {e, m};
        return true;
    }
    if (marker.size() >= 5 && marker.size() <= 6 && marker.startsWith("MAP")) {
        const int m = digits(marker.sliced(3));
        if (m < 0) return false;
        *numbers = {0, m};
        return true;
    }
    return false;
}

bool markerBefore(QByteArrayView a, QByteArrayView b) {
    const Key ka = keyOf(a), kb = keyOf(b);
    if (ka.kind != kb.kind) return ka.kind < kb.kind;
    if (ka.kind == 2) return false;  // custom names keep their order (a stable sort)
    if (ka.episode != kb.episode) return ka.episode < kb.episode;
    return ka.map < kb.map;
}
