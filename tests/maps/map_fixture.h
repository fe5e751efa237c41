#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <utility>
#include <vector>

#include "maps/map_markers.h"
#include "maps/wad_directory.h"

// Freedoom's game data, where the distribution puts it.
inline const QString kFreedoom1 = QStringLiteral("/usr/share/games/doom/freedoom1.wad");
inline const QString kFreedoom2 = QStringLiteral("/usr/share/games/doom/freedoom2.wad");

// A macro and not a function, because GTEST_SKIP returns from the function it stands in; that
// function must return void.
#define SKIP_WITHOUT_FREEDOOM()                                                       \
    do {                                                                              \
        if (!QFile::exists(kFreedoom1) || !QFile::exists(kFreedoom2))                 \
            GTEST_SKIP() << "Freedoom's IWADs are missing (Debian package freedoom)"; \
    } while (false)

using NamedLump = std::pair<QByteArray, QByteArray>;

// A WAD of these lumps, in this order, the directory behind them.
inline QByteArray wadOf(const std::vector<NamedLump>& lumps, const char* kind = "PWAD") {
    QByteArray body;
    QByteArray directory;
    // The first lump follows the 12-byte header: the kind, the lump count and the directory's
    // offset, 4 bytes each.
    qint64 offset = 12;
    for (const auto& [name, bytes] : lumps) {
        QByteArray entry(16, '\0');
        qToLittleEndian<qint32>(qint32(offset), entry.data());
        qToLittleEndian<qint32>(qint32(bytes.size()), entry.data() + 4);
        // A short name keeps the zeros behind it; what a name over 8 bytes adds is cut by left(16)
        // below.
        entry.replace(8, name.size(), name);
        directory += entry.left(16);
        body += bytes;
        offset += bytes.size();
    }
    QByteArray out(kind, 4);
    char number[4];
    qToLittleEndian<qint32>(qint32(lumps.size()), number);
    out.append(number, 4);
    // The offset has now passed every lump, so it is where the directory starts: 17 for a single
    // lump of 5 bytes.
    qToLittleEndian<qint32>(qint32(offset), number);
    out.append(number, 4);
    return out + body + directory;
}

// The lumps of one map of a WAD held whole, marker first, under another marker when asked.
inline std::vector<NamedLump> mapLumps(const QByteArray& wad, const QByteArray& marker,
                                       const QByteArray& renamed = {}) {
    const WadDirectoryRead dir = readWad(wad);
    std::vector<NamedLump> out;
    for (const MapEntry& m : findMaps(dir.lumps)) {
        if (m.marker != marker) continue;
        out.push_back({renamed.isEmpty() ? marker : renamed, {}});
        // The first lump that isn't one of these ten ends the map, so a BEHAVIOR lump is not
        // copied. A marker the WAD lacks gives an empty list.
        for (qsizetype i = m.lumps.marker + 1; i < qsizetype(dir.lumps.size()); ++i) {
            const Lump& l = dir.lumps[size_t(i)];
            if (!(l.name == "THINGS" || l.name == "LINEDEFS" || l.name == "SIDEDEFS" ||
                  l.name == "VERTEXES" || l.name == "SEGS" || l.name == "SSECTORS" ||
                  l.name == "NODES" || l.name == "SECTORS" || l.name == "REJECT" ||
                  l.name == "BLOCKMAP"))
                break;
            out.push_back({l.name, wad.mid(l.offset, l.size)});
        }
    }
    return out;
}

// The lump's bytes, kept in the list (views of them stay good while the list lives).
inline const QByteArray& lumpNamed(const std::vector<NamedLump>& lumps, const char* name) {
    // Static, so that the reference returned for a missing lump stays good. A missing lump and an
    // empty one look the same to the caller.
    static const QByteArray kNone;
    for (const auto& [n, bytes] : lumps)
        if (n == name) return bytes;
    return kNone;
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Little-endian records for hand-made lumps.
inline void put16(QByteArray& out, int v) {
    // The cast keeps the low 16 bits, so 0xFFFF and -1 write the same two bytes.
    char b[2];
    qToLittleEndian<qint16>(qint16(v), b);
    out.append(b, 2);
}
inline void put32(QByteArray& out, qint32 v) {
    char b[4];
    qToLittleEndian<qint32>(v, b);
    out.append(b, 4);
}

// A square room of four lines, one of them two-sided, and a thing (the first player's start
// unless told) in it: its lumps without a marker.
inline std::vector<NamedLump> squareRoom(bool hexen, int lineType = 0, int lineFlags = 0,
                                         int thingFlags = 7, int sectorType = 0,
                                         int thingType = 1) {
    QByteArray v, l, t, s;
    for (auto [x, y] : {std::pair{0, 0}, {128, 0}, {128, 128}, {0, 128}}) {
        put16(v, x);
        put16(v, y);
    }
    for (int i = 0; i < 4; ++i) {
        put16(l, i);
        put16(l, (i + 1) % 4);
        put16(l, lineFlags);
        if (hexen) {
            l.append(char(lineType));
            l.append(QByteArray(5, '\0'));
        } else {
            put16(l, lineType);
            put16(l, 0);
        }
        put16(l, 0);
        put16(l, i == 0 ? 0 : 0xFFFF);
    }
    if (hexen) put16(t, 0);  // thing id
    put16(t, 64);
    put16(t, 32);
    if (hexen) put16(t, 0);  // height
    put16(t, 90);
    put16(t, thingType);
    put16(t, thingFlags);
    if (hexen) t.append(QByteArray(6, '\0'));
    s.append(QByteArray(22, '\0'));
    put16(s, sectorType);
    put16(s, 0);
    return {{"VERTEXES", v}, {"LINEDEFS", l}, {"THINGS", t}, {"SECTORS", s}};
}

// A one-room map under the marker: its lines of the type and flags, its thing of the type
// and flags.
inline std::vector<NamedLump> editorRoom(const QByteArray& marker, int lineType = 0,
                                         int thingType = 1, int thingFlags = 7, int lineFlags = 0) {
    const std::vector<NamedLump> lumps =
        squareRoom(false, lineType, lineFlags, thingFlags, 0, thingType);
    // The one side its lines face, which the map list asks of a map.
    QByteArray side(4, '\0');
    side.append("-\0\0\0\0\0\0\0-\0\0\0\0\0\0\0STARTAN3", 24);
    put16(side, 0);
    // In the order the editors write them.
    return {{marker, {}},
            {"THINGS", lumpNamed(lumps, "THINGS")},
            {"LINEDEFS", lumpNamed(lumps, "LINEDEFS")},
            {"SIDEDEFS", side},
            {"VERTEXES", lumpNamed(lumps, "VERTEXES")},
            {"SECTORS", lumpNamed(lumps, "SECTORS")}};
}

inline std::vector<NamedLump> operator+(std::vector<NamedLump> a, const std::vector<NamedLump>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
