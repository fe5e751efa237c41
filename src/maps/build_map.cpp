/*
 * Turns the bytes of a Build map into geometry for the overhead drawing, or into an error text.
 * After the header, one offset walks the counted blocks in file order: sectors, walls, sprites.
 * Only the walls are decoded, and not before all three blocks are known to fit; the other two are
 * just counted.
 */
#include "maps/build_map.h"

#include "maps/byte_view.h"
#include "maps/map_needs.h"

namespace {
constexpr qsizetype kHeaderSize = 20;
constexpr qsizetype kSectorSize = 40;
constexpr qsizetype kWallSize = 32;
constexpr qsizetype kSpriteSize = 44;

QString cutShort(const char* part) {
    return QStringLiteral("the file ends inside its %1").arg(QString::fromLatin1(part));
}

// Reads a count and steps over its records; false when they run past the file.
bool records(const ByteView& b, qsizetype& at, qsizetype recordSize, qsizetype* count) {
    if (!b.holds(at, 2)) return false;
    *count = b.u16(at);
    at += 2;
    // The count is at most 65535, so the product stays under 3 MB and cannot overflow.
    if (!b.holds(at, *count * recordSize)) return false;
    at += *count * recordSize;
    return true;
}

// Starts from a fresh result, so a failure halfway through the walls hands back no partial
// geometry.
BuildMapRead fail(int version, QString why) {
    BuildMapRead out;
    out.version = version;
    out.map.error = std::move(why);
    return out;
}
}  // namespace

BuildMapRead readBuildMap(QByteArrayView file) {
    if (file.startsWith("BLM\x1a"))
        return fail(0, QStringLiteral("no preview: Blood's own map format is stored scrambled"));
    const ByteView b(file);
    if (!b.holds(0, kHeaderSize)) return fail(0, cutShort("header"));
    const int version = b.s32(0);
    if (version < 7 || version > 9)
        return fail(
            version,
            QStringLiteral("no preview: Build map version %1 is not read here").arg(version));
    BuildMapRead out;
    out.version = version;
    MapRead& m = out.map;
    if (version >= 8) m.needs |= kNeedsBuildV8;
    m.geometry.yDown = true;
    m.geometry.hasStart = true;
    m.geometry.start = {double(b.s32(4)), double(b.s32(8))};
    const QString outside = outsideMapArea("the start", -1, m.geometry.start.x, m.geometry.start.y);
    if (!outside.isEmpty()) return fail(version, outside);

    qsizetype at = kHeaderSize;
    qsizetype sectors = 0, walls = 0, sprites = 0;
    if (!records(b, at, kSectorSize, &sectors)) return fail(version, cutShort("sectors"));
    // Taken before records() moves the offset past the walls; the 2 skips their count. With 2
    // sectors, at is 20 + 2 + 80 = 102 and the first wall lies at 104.
    const qsizetype firstWall = at + 2;
    if (!records(b, at, kWallSize, &walls)) return fail(version, cutShort("walls"));
    if (!records(b, at, kSpriteSize, &sprites)) return fail(version, cutShort("sprites"));

    MapGeometry& g = m.geometry;
    g.sectors = sectors;
    g.things = sprites;
    g.vertices.resize(size_t(walls));
    g.lines.resize(size_t(walls));
    for (qsizetype i = 0; i < walls; ++i) {
        const qsizetype w = firstWall + i * kWallSize;
        g.vertices[size_t(i)] = {double(b.s32(w)), double(b.s32(w + 4))};
        const QString outside =
            outsideMapArea("wall", i, g.vertices[size_t(i)].x, g.vertices[size_t(i)].y);
        if (!outside.isEmpty()) return fail(version, outside);
        // Wall i supplies both vertex i and line i, so point2 serves as a vertex index and must
        // lie in 0 to walls - 1.
        const int point2 = b.s16(w + 8);
        if (point2 < 0 || point2 >= walls)
            return fail(
                version,
                QStringLiteral("wall %1 leads to wall %2 of %3").arg(i).arg(point2).arg(walls));
        g.lines[size_t(i)] = {uint32_t(i), uint32_t(point2), b.s16(w + 10) >= 0};
    }
    return out;
}
