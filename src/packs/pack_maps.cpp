#include "packs/pack_maps.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "maps/wad_directory.h"
#include "packs/archive_walk.h"
#include "packs/pack_kind.h"
#include "platform/path_text.h"

namespace {

// A Build map is at most a few megabytes (version 8: 4096 sectors, 16384 walls and sprites).
constexpr qint64 kLargestBuildMap = 16 << 20;
// The lumps that name maps are text of a few kilobytes at most.
constexpr qint64 kLargestText = 4 << 20;
// Of a map's nodes only their first bytes tell the extended formats.
constexpr qint64 kNodesStart = 8;

// How much of a lump the stand-in keeps: all of what the list, the needs and the drawing read,
// nothing of the rest.
qint64 keptBytes(const Lump& lump, const ArchiveMapsBounds& bounds) {
    static constexpr std::array<quint64, 5> kGeometry = {lumpKey("THINGS"), lumpKey("LINEDEFS"),
                                                         lumpKey("VERTEXES"), lumpKey("SECTORS"),
                                                         lumpKey("TEXTMAP")};
    static constexpr std::array<quint64, 6> kNames = {lumpKey("UMAPINFO"), lumpKey("MAPINFO"),
                                                      lumpKey("ZMAPINFO"), lumpKey("EMAPINFO"),
                                                      lumpKey("DEHACKED"), lumpKey("LANGUAGE")};
    if (std::find(kGeometry.begin(), kGeometry.end(), lump.key) != kGeometry.end())
        return std::min(lump.size, bounds.lump);
    if (std::find(kNames.begin(), kNames.end(), lump.key) != kNames.end())
        return std::min(lump.size, std::min(kLargestText, bounds.lump));
    if (lump.key == lumpKey("NODES")) return std::min(lump.size, kNodesStart);
    return 0;
}

// Copies what of the block [offset, offset + data.size()) falls in [start, start + out.size())
// into out.
void copyOverlap(QByteArray& out, qint64 start, qint64 offset, QByteArrayView data) {
    const qint64 from = std::max(start, offset);
    const qint64 to = std::min(start + out.size(), offset + data.size());
    if (from < to)
        std::copy_n(data.data() + (from - offset), to - from, out.data() + (from - start));
}

// One WAD member as it streams past.
struct WadGather {
    const ArchiveMapsBounds* bounds = nullptr;
    qint64 size = 0;  // as the archive's directory says
    QByteArray head = QByteArray(kWadHeaderSize, '\0');
    QByteArray whole{};  // all of it, while it stays within the bound
    bool keptWhole = true;
    WadHeader header{};
    bool headerRead = false;
    QByteArray directory{};
    qint64 seen = 0;
    QString error{};

    bool take(qint64 offset, QByteArrayView data) {
        copyOverlap(head, 0, offset, data);
        if (keptWhole) {
            const qint64 end = offset + data.size();
            if (end > bounds->wholeMember || end > size) {
                keptWhole = false;
                whole = QByteArray();
            } else {
                if (whole.isEmpty()) whole.reserve(size);
                if (whole.size() < end) whole.resize(end, '\0');
                std::copy_n(data.data(), data.size(), whole.data() + offset);
            }
        }
        seen = std::max(seen, offset + qint64(data.size()));
        if (!headerRead && seen >= kWadHeaderSize && !readHeader()) return false;
        if (headerRead) copyOverlap(directory, header.offset, offset, data);
        return true;
    }

    bool readHeader() {
        headerRead = true;
        const WadHeaderRead read = readWadHeader(head, size);
        if (!read.error.isEmpty()) {
            error = read.error;
            return false;
        }
        header = read.header;
        if (header.count * kLumpEntrySize > bounds->directory) {
            error = QStringLiteral("its lump directory is larger than the launcher reads");
            return false;
        }
        directory = QByteArray(header.count * kLumpEntrySize, '\0');
        return true;
    }
};

// The kept part of each lump, filled as the member streams past a second time.
struct LumpGather {
    struct Range {
        qint64 start = 0;
        QByteArray bytes;
    };
    std::vector<Range> ranges;  // by lump, in the directory's order
    std::vector<size_t> byStart;
    size_t next = 0;  // the first range in byStart that does not end before the blocks so far

    bool take(qint64 offset, QByteArrayView data) {
        const qint64 end = offset + data.size();
        while (next < byStart.size() && rangeEnd(ranges[byStart[next]]) <= offset) ++next;
        for (size_t i = next; i < byStart.size() && ranges[byStart[i]].start < end; ++i)
            copyOverlap(ranges[byStart[i]].bytes, ranges[byStart[i]].start, offset, data);
        // Nothing after the last kept byte is needed.
        return next < byStart.size();
    }
    static qint64 rangeEnd(const Range& r) { return r.start + r.bytes.size(); }
};

QByteArray le32(qint64 value) {
    char bytes[4];
    qToLittleEndian<qint32>(qint32(value), bytes);
    return QByteArray(bytes, 4);
}

QByteArray standInWad(bool iwad, const std::vector<Lump>& lumps,
                      const std::vector<LumpGather::Range>& kept) {
    QByteArray data, directory;
    for (size_t i = 0; i < lumps.size(); ++i) {
        directory += le32(kWadHeaderSize + data.size()) + le32(kept[i].bytes.size());
        directory += lumps[i].name.leftJustified(8, '\0', true);
        data += kept[i].bytes;
    }
    return QByteArray(iwad ? "IWAD" : "PWAD") + le32(qint64(lumps.size())) +
           le32(kWadHeaderSize + data.size()) + data + directory;
}

using Streamer = std::function<bool(const MemberStream&, QString*)>;

// The stand-in of the index-th file of the archive, from what its first pass gathered.
MemberMaps standIn(const Streamer& stream, int index, WadGather& wad,
                   const ArchiveMapsBounds& bounds) {
    MemberMaps out;
    if (!wad.error.isEmpty()) {
        out.error = wad.error;
        return out;
    }
    if (!wad.headerRead || wad.seen != wad.size) {
        out.error = !wad.headerRead
                        ? QStringLiteral("it is too short for a WAD")
                        : QStringLiteral("it is not the size the archive's directory gives it");
        return out;
    }
    const WadDirectoryRead dir = readWadDirectory(wad.directory, wad.header, wad.size);
    if (!dir.error.isEmpty()) {
        out.error = dir.error;
        return out;
    }
    LumpGather kept;
    for (const Lump& l : dir.lumps)
        kept.ranges.push_back({l.offset, QByteArray(keptBytes(l, bounds), '\0')});
    for (size_t i = 0; i < kept.ranges.size(); ++i)
        if (!kept.ranges[i].bytes.isEmpty()) kept.byStart.push_back(i);
    std::sort(kept.byStart.begin(), kept.byStart.end(),
              [&](size_t a, size_t b) { return kept.ranges[a].start < kept.ranges[b].start; });
    if (wad.keptWhole) {
        for (LumpGather::Range& r : kept.ranges) copyOverlap(r.bytes, r.start, 0, wad.whole);
    } else if (!kept.byStart.empty()) {
        // Too large to have been kept: its lumps are taken from a second pass.
        QString reason;
        const bool read = stream(
            {[index](int i, const QByteArray&, qint64) { return i == index; },
             [&kept](qint64 offset, QByteArrayView data) { return kept.take(offset, data); }},
            &reason);
        if (!read) {
            out.error = reason;
            return out;
        }
    }
    out.standIn = standInWad(dir.iwad, dir.lumps, kept.ranges);
    return out;
}

ArchiveMaps readMaps(const ArchiveDirectory& dir, const Streamer& stream,
                     const ArchiveMapsBounds& bounds) {
    ArchiveMaps out;
    if (!dir.listing.error.isEmpty()) {
        out.error = dir.listing.error;
        return out;
    }
    // The members the list reads, by their index among the archive's files. The directory's
    // listing leaves out the earlier of two members of one path: the stream meets both, and
    // the later one's data is what the list reads.
    struct Wanted {
        int index = -1;
        QByteArray path;
        PackKind kind = PackKind::Other;
        qint64 size = 0;
        WadGather wad;
        QByteArray build;
    };
    QHash<QByteArray, qsizetype> place;  // a path's place in the listing
    for (qsizetype i = 0; i < dir.paths.size(); ++i) place.insert(dir.paths[i], i);
    std::vector<Wanted> wanted;
    // At most one for each path: the pointer to the last stays good.
    wanted.reserve(size_t(dir.paths.size()));
    Wanted* current = nullptr;
    QString reason;
    const bool read =
        stream({[&](int index, const QByteArray& path, qint64 size) {
                    current = nullptr;
                    if (!place.contains(path)) return false;
                    const PackKind kind = kindByName(pathText(path));
                    if (kind != PackKind::Wad && (kind != PackKind::Map || size > kLargestBuildMap))
                        return false;
                    // A later member of the same path takes the earlier one's place.
                    auto same = std::find_if(wanted.begin(), wanted.end(),
                                             [&](const Wanted& w) { return w.path == path; });
                    if (same != wanted.end()) wanted.erase(same);
                    wanted.push_back(
                        {index, path, kind, size, WadGather{.bounds = &bounds, .size = size}, {}});
                    current = &wanted.back();
                    return true;
                },
                [&](qint64 offset, QByteArrayView data) {
                    if (current->kind == PackKind::Map) {
                        QByteArray& b = current->build;
                        if (offset + data.size() > current->size) return false;
                        if (b.size() < offset + data.size()) b.resize(offset + data.size(), '\0');
                        std::copy_n(data.data(), data.size(), b.data() + offset);
                        return true;
                    }
                    return current->wad.take(offset, data);
                }},
               &reason);
    if (!read) {
        out.error =
            packRefusal(dir.listing.archive, QStringLiteral("it is damaged (%1)").arg(reason),
                        QStringLiteral("Download it again: an archive that breaks off "
                                       "was not downloaded completely."));
        return out;
    }
    // In the listing's order.
    std::sort(wanted.begin(), wanted.end(), [&](const Wanted& a, const Wanted& b) {
        return place.value(a.path) < place.value(b.path);
    });
    for (Wanted& w : wanted) {
        if (w.kind == PackKind::Map) {
            out.members << MemberMaps{w.path, w.build, {}};
            continue;
        }
        MemberMaps m = standIn(stream, w.index, w.wad, bounds);
        m.path = w.path;
        out.members << m;
    }
    return out;
}

}  // namespace

ArchiveMaps readArchiveMaps(const QString& archivePath, const ArchiveMapsBounds& bounds) {
    return readMaps(
        readDirectory(archivePath),
        [&](const MemberStream& s, QString* reason) {
            return streamArchive(archivePath, s, reason);
        },
        bounds);
}

ArchiveMaps readArchiveMaps(QByteArrayView bytes, const QString& archiveName,
                            const ArchiveMapsBounds& bounds) {
    return readMaps(
        readDirectory(bytes, archiveName),
        [&](const MemberStream& s, QString* reason) { return streamArchive(bytes, s, reason); },
        bounds);
}
