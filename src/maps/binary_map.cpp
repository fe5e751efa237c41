// The binary map lumps of Doom and Hexen.
#include "maps/byte_view.h"
#include "maps/map_geometry.h"
#include "maps/map_needs.h"

namespace {
// Record sizes in bytes. A Hexen line is two bytes longer than a Doom line because a one-byte type
// and five one-byte arguments stand where Doom has a two-byte type and a two-byte tag.
constexpr qsizetype kVertexSize = 4;
constexpr qsizetype kDoomLineSize = 14;
constexpr qsizetype kHexenLineSize = 16;
constexpr qsizetype kDoomThingSize = 10;
constexpr qsizetype kHexenThingSize = 20;
constexpr qsizetype kSectorSize = 26;
// This value has to be left out when the highest side is sought: taken as a number it is 65535 and
// would put every map with a one-sided line over the limit.
constexpr uint16_t kNoSide = 0xFFFF;
constexpr int kPlayerOneStart = 1;

// Line types the original games know; Boom's own types start above them, and its generalized
// ones (from 0x2F80) as well.
constexpr int kLastVanillaLineType = 141;
constexpr int kFirstMbf21Type = 1024;
constexpr int kLastMbf21Type = 1026;
// MBF's sky transfers.
constexpr int kMbfSkyTransfer = 271;
constexpr int kMbfFlippedSkyTransfer = 272;

// Line flags: Boom's pass-use, MBF21's two blocking flags. An old editor's junk in the upper
// bits is ignored by the ports when the reserved bit 0x0800 is set, and so here.
constexpr unsigned kLinePassUse = 0x0200;
constexpr unsigned kLineReserved = 0x0800;
constexpr unsigned kLineMbf21 = 0x1000 | 0x2000;
// Thing flags: Boom's not-in-deathmatch and not-in-coop, MBF's friendly; 0x0100 marks junk.
constexpr unsigned kThingBoom = 0x0020 | 0x0040 | 0x0080;
constexpr unsigned kThingMbfFriendly = 0x0080;
// MBF's helper dog.
constexpr int kMbfDog = 888;
constexpr unsigned kThingReserved = 0x0100;
// Sector types: bits 5 to 11 are Boom's generalized damage, secret, friction and wind; bits 12
// and 13 MBF21's.
constexpr unsigned kSectorBoom = 0x0FE0;
constexpr unsigned kSectorMbf21 = 0x3000;

// Vanilla reads vertex and side numbers as signed 16-bit numbers.
constexpr qsizetype kVanillaIndexLimit = 32768;

// The narrow ranges come before the catch-all at the end: 1025 gives MBF21 alone, 271 gives Boom
// and MBF, and 142 falls through to Boom.
unsigned lineTypeNeeds(int type) {
    if (type <= kLastVanillaLineType) return 0;
    if (type >= kFirstMbf21Type && type <= kLastMbf21Type) return kNeedsMbf21;
    if (type == kMbfSkyTransfer || type == kMbfFlippedSkyTransfer) return kNeedsBoom | kNeedsMbf;
    return kNeedsBoom;
}

// The needs add up: 0x1200 gives Boom and MBF21, while 0x0A00 gives nothing, as its reserved bit
// voids the pass-use bit.
unsigned lineFlagNeeds(unsigned flags) {
    if (flags & kLineReserved) return 0;
    unsigned needs = 0;
    if (flags & kLinePassUse) needs |= kNeedsBoom;
    if (flags & kLineMbf21) needs |= kNeedsMbf21;
    return needs;
}

QString countError(const char* lump, qsizetype size, qsizetype record) {
    return QStringLiteral("the %1 lump's size (%2 bytes) is not a whole number of %3-byte records")
        .arg(QString::fromLatin1(lump))
        .arg(size)
        .arg(record);
}

bool readVertices(ByteView v, MapGeometry& g, QString* error) {
    // A lump of 10 bytes is refused, not read as two vertices with a rest. An empty lump passes
    // and gives no vertices.
    if (v.size() % kVertexSize) {
        *error = countError("VERTEXES", v.size(), kVertexSize);
        return false;
    }
    g.vertices.resize(size_t(v.size() / kVertexSize));
    for (size_t i = 0; i < g.vertices.size(); ++i)
        g.vertices[i] = {double(v.s16(qsizetype(i) * 4)), double(v.s16(qsizetype(i) * 4 + 2))};
    return true;
}

// The vertices must be read before this, since each line's ends are checked against their count. A
// refused line leaves the geometry half filled, and readBinaryMap clears it.
bool readLines(ByteView l, bool hexen, MapRead& out) {
    const qsizetype size = hexen ? kHexenLineSize : kDoomLineSize;
    if (l.size() % size) {
        out.error = countError("LINEDEFS", l.size(), size);
        return false;
    }
    const qsizetype count = l.size() / size;
    const qsizetype vertices = qsizetype(out.geometry.vertices.size());
    out.geometry.lines.resize(size_t(count));
    qsizetype highestSide = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = i * size;
        const uint16_t v1 = l.u16(at), v2 = l.u16(at + 2);
        // With 4 vertices the numbers 0 to 3 pass. When both ends are out of range, the message
        // names the first.
        if (v1 >= vertices || v2 >= vertices) {
            out.error = QStringLiteral("line %1 uses vertex %2 of %3")
                            .arg(i)
                            .arg(v1 >= vertices ? v1 : v2)
                            .arg(vertices);
            return false;
        }
        // The two sides are the last fields in both formats, so counting back from the record's
        // end finds them at 10 and 12 in a Doom line and at 12 and 14 in a Hexen line.
        const uint16_t right = l.u16(at + size - 4), left = l.u16(at + size - 2);
        out.geometry.lines[size_t(i)] = {v1, v2, left != kNoSide};
        if (right != kNoSide) highestSide = std::max<qsizetype>(highestSide, right);
        if (left != kNoSide) highestSide = std::max<qsizetype>(highestSide, left);
        // In a Hexen line, byte 6 is the whole type and byte 7 the first argument, so a 16-bit
        // read there would mix the two.
        if (!hexen) out.needs |= lineFlagNeeds(l.u16(at + 4)) | lineTypeNeeds(l.u16(at + 6));
    }
    // The tests differ because one is a count and the other an index: 32768 vertices end at number
    // 32767, which still fits, but side 32768 does not.
    if (vertices > kVanillaIndexLimit || highestSide >= kVanillaIndexLimit)
        out.needs |= kNeedsLimitRemoving;
    return true;
}

bool readThings(ByteView t, bool hexen, MapRead& out) {
    const qsizetype size = hexen ? kHexenThingSize : kDoomThingSize;
    if (t.size() % size) {
        out.error = countError("THINGS", t.size(), size);
        return false;
    }
    MapGeometry& g = out.geometry;
    g.things = t.size() / size;
    for (qsizetype i = 0; i < g.things; ++i) {
        const qsizetype at = i * size;
        // A Hexen thing starts with its two-byte id, which shifts the position, and has a height
        // before the angle, which puts the type at 10 instead of 6.
        const qsizetype xy = hexen ? at + 2 : at;
        const int type = t.s16(hexen ? at + 10 : at + 6);
        if (!hexen) {
            const unsigned flags = t.u16(at + 8);
            // The friendly bit is part of kThingBoom too, so a friendly thing raises both needs,
            // just as the dog does.
            if (!(flags & kThingReserved) && (flags & kThingBoom)) out.needs |= kNeedsBoom;
            if (!(flags & kThingReserved) && (flags & kThingMbfFriendly)) out.needs |= kNeedsMbf;
            // This rests on the type alone, so junk flags do not cancel it.
            if (type == kMbfDog) out.needs |= kNeedsBoom | kNeedsMbf;
        }
        // The first player one start is kept and later ones are passed over. hasStart tells a
        // start at 0,0 from none.
        if (type == kPlayerOneStart && !g.hasStart) {
            g.hasStart = true;
            g.start = {double(t.s16(xy)), double(t.s16(xy + 2))};
        }
    }
    return true;
}

bool readSectors(ByteView s, bool hexen, MapRead& out) {
    if (s.size() % kSectorSize) {
        out.error = countError("SECTORS", s.size(), kSectorSize);
        return false;
    }
    out.geometry.sectors = s.size() / kSectorSize;
    // Hexen maps give only their sector count, as the bits tested below are Boom's and MBF21's.
    if (hexen) return true;
    for (qsizetype i = 0; i < out.geometry.sectors; ++i) {
        // Two heights, two 8-byte texture names and the light level come first: 4 + 16 + 2 = 22. A
        // special of 0x1020 gives both needs.
        const unsigned special = s.u16(i * kSectorSize + 22);
        if (special & kSectorBoom) out.needs |= kNeedsBoom;
        if (special & kSectorMbf21) out.needs |= kNeedsMbf21;
    }
    return true;
}

// ZDoom's and DeePBSP's extended node formats; the original engines read only the plain one.
bool extendedNodes(QByteArrayView nodes) {
    // The format is told by the lump's first four bytes, so an empty or shorter lump counts as
    // plain.
    return nodes.startsWith("XNOD") || nodes.startsWith("ZNOD") || nodes.startsWith("xNd4") ||
           nodes.startsWith("XGLN") || nodes.startsWith("ZGLN") || nodes.startsWith("XGL2") ||
           nodes.startsWith("ZGL2") || nodes.startsWith("XGL3") || nodes.startsWith("ZGL3");
}
}  // namespace

MapRead readBinaryMap(const BinaryMapLumps& lumps, bool hexenFormat) {
    MapRead out;
    if (hexenFormat) out.needs |= kNeedsHexenFormat;
    if (extendedNodes(lumps.nodes)) out.needs |= kNeedsLimitRemoving;
    // The order counts: lines need the vertices, and the chain stops at the first failure, so its
    // error is the one reported. The geometry is then emptied, but the needs gathered up to that
    // point stay in the result.
    if (!readVertices(ByteView(lumps.vertexes), out.geometry, &out.error) ||
        !readLines(ByteView(lumps.linedefs), hexenFormat, out) ||
        !readThings(ByteView(lumps.things), hexenFormat, out) ||
        !readSectors(ByteView(lumps.sectors), hexenFormat, out))
        out.geometry = {};
    return out;
}
