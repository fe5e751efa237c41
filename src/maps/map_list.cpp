#include "maps/map_list.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <limits>

#include "maps/build_map.h"
#include "maps/map_needs.h"
#include "maps/name_text.h"

namespace {
// Text lumps bigger than this are no map information; a patch file likewise.
constexpr qint64 kMaxTextLump = 4 << 20;
// Enough of a TEXTMAP for its namespace line.
constexpr qint64 kNamespaceBytes = 512;
// A Build map is at most a few megabytes (version 8: 4096 sectors, 16384 walls and sprites).
constexpr qint64 kMaxBuildMap = 16 << 20;
// Lumps of a map this close are read in one go, what lies between them read and dropped.
constexpr qint64 kReadTogether = 64 << 10;
// The most the needs read in one go of maps that lie together.
constexpr qint64 kReadChunk = 1 << 20;

// A size as the messages give it: whole megabytes, rounded up, so that a lump just over a cap
// does not read as the cap.
qint64 megabytes(qint64 bytes) { return (bytes + (1 << 20) - 1) >> 20; }

QString tooLarge(const char* what, qint64 bytes) {
    return QStringLiteral("its %1 of %2 MB is larger than the launcher reads")
        .arg(QString::fromLatin1(what))
        .arg(megabytes(bytes));
}

// Lumps only a ZDoom-family engine reads.
constexpr std::array<quint64, 6> kZDoomLumps = {lumpKey("DECORATE"), lumpKey("ZSCRIPT"),
                                                lumpKey("GLDEFS"),   lumpKey("KEYCONF"),
                                                lumpKey("MODELDEF"), lumpKey("VOXELDEF")};
constexpr quint64 kUmapinfo = lumpKey("UMAPINFO");
constexpr quint64 kMapinfo = lumpKey("MAPINFO");
constexpr quint64 kZMapinfo = lumpKey("ZMAPINFO");
constexpr quint64 kEMapinfo = lumpKey("EMAPINFO");
constexpr quint64 kDehacked = lumpKey("DEHACKED");
constexpr quint64 kLanguage = lumpKey("LANGUAGE");

class OpenWad {
  public:
    explicit OpenWad(const QString& path) : file_(path) {}

    QString open() {
        // Unbuffered: each lump is read as it is, not a buffer's worth around it.
        if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return file_.errorString();
        const qint64 size = file_.size();
        const WadHeaderRead head = readWadHeader(file_.read(kWadHeaderSize), size);
        if (!head.error.isEmpty()) return head.error;
        if (!file_.seek(head.header.offset)) return file_.errorString();
        dir = readWadDirectory(file_.read(head.header.count * kLumpEntrySize), head.header, size);
        return dir.error;
    }

    // The lump's bytes, at most limit of them.
    QByteArray lump(qsizetype index, qint64 limit) {
        // MapLumps marks a lump the map lacks with -1, so callers may pass such an index straight
        // on and get empty bytes.
        if (index < 0 || index >= qsizetype(dir.lumps.size())) return {};
        const Lump& l = dir.lumps[size_t(index)];
        if (!file_.seek(l.offset)) return {};
        return file_.read(std::min(l.size, limit));
    }

    // The maps of the directory, a map with a lump past its cap refused as one that can't
    // be read.
    std::vector<MapEntry> maps() const {
        std::vector<MapEntry> found = findMaps(dir.lumps);
        for (MapEntry& m : found)
            if (m.error.isEmpty()) m.error = oversizedMap(m, dir.lumps);
        return found;
    }

    // The geometry and needs of one map of the directory, each lump within its cap.
    // Where a binary map's lumps lie: from its first wanted lump to the end of its last, and
    // how many of those bytes are wanted. Compact when what lies between them is little.
    struct Span {
        qint64 from = std::numeric_limits<qint64>::max();
        qint64 to = 0;
        qint64 wanted = 0;
        bool compact() const { return to > from && to - from <= wanted + kReadTogether; }
    };
    Span spanOf(const MapEntry& m) const {
        Span s;
        for (const auto& [index, limit] : binaryLumps(m)) {
            if (index < 0 || index >= qsizetype(dir.lumps.size())) continue;
            const Lump& l = dir.lumps[size_t(index)];
            s.from = std::min(s.from, l.offset);
            s.to = std::max(s.to, l.offset + std::min(l.size, limit));
            s.wanted += std::min(l.size, limit);
        }
        return s;
    }

    // The bytes from `from` to `to` in one read, or nothing.
    QByteArray bytes(qint64 from, qint64 to) {
        if (to <= from || !file_.seek(from)) return {};
        QByteArray out = file_.read(to - from);
        return out.size() == to - from ? out : QByteArray();
    }

    // The geometry and needs of one map of the directory, each lump within its cap; the lumps
    // of a binary map in one read when they lie together, as a map's lumps do.
    MapRead readMap(const MapEntry& m) {
        if (!m.error.isEmpty() || m.format == MapFormat::Udmf) return readMapIn(m, {}, 0);
        const Span s = spanOf(m);
        return readMapIn(m, s.compact() ? bytes(s.from, s.to) : QByteArray(), s.from);
    }

    // The same, its lumps taken from `chunk` (the file's bytes from chunkAt) where they lie in
    // it, else read each alone.
    MapRead readMapIn(const MapEntry& m, const QByteArray& chunk, qint64 chunkAt) {
        if (!m.error.isEmpty()) {
            MapRead refused;
            refused.error = m.error;
            return refused;
        }
        if (m.format == MapFormat::Udmf) return readUdmfMap(lump(m.lumps.textmap, kMaxTextmapLump));
        const auto wanted = binaryLumps(m);
        std::array<QByteArray, 5> alone;
        std::array<QByteArrayView, 5> views;
        for (size_t i = 0; i < wanted.size(); ++i) {
            const auto [index, limit] = wanted[i];
            if (index < 0 || index >= qsizetype(dir.lumps.size())) continue;
            const Lump& l = dir.lumps[size_t(index)];
            const qint64 length = std::min(l.size, limit);
            if (l.offset >= chunkAt && l.offset + length <= chunkAt + chunk.size())
                views[i] = QByteArrayView(chunk).sliced(l.offset - chunkAt, length);
            else
                views[i] = alone[i] = lump(index, limit);
        }
        return readBinaryMap({views[0], views[1], views[2], views[3], views[4]},
                             m.format == MapFormat::Hexen);
    }

    WadDirectoryRead dir;

  private:
    // The lumps a binary map is read from and how much of each: VERTEXES, LINEDEFS, THINGS,
    // SECTORS whole, the first bytes of NODES for its kind.
    static std::array<std::pair<qsizetype, qint64>, 5> binaryLumps(const MapEntry& m) {
        return {{{m.lumps.vertexes, kMaxBinaryMapLump},
                 {m.lumps.linedefs, kMaxBinaryMapLump},
                 {m.lumps.things, kMaxBinaryMapLump},
                 {m.lumps.sectors, kMaxBinaryMapLump},
                 {m.lumps.nodes, 8}}};
    }

    QFile file_;
};

bool endsWith(const QString& path, const char* ext) {
    return path.endsWith(QLatin1String(ext), Qt::CaseInsensitive);
}

void readWadLumps(OpenWad& wad, FileMaps& out) {
    out.maps = wad.maps();
    for (const MapEntry& m : out.maps) {
        QByteArray ns;
        if (m.format == MapFormat::Udmf) {
            ns = udmfNamespace(wad.lump(m.lumps.textmap, kNamespaceBytes));
            out.needs |= udmfNeeds(ns);
        } else if (m.format == MapFormat::Hexen) {
            out.needs |= kNeedsHexenFormat;
        }
        out.udmfNamespaces.push_back(ns);
    }
    for (qsizetype i = 0; i < qsizetype(wad.dir.lumps.size()); ++i) {
        const quint64 key = wad.dir.lumps[size_t(i)].key;
        for (quint64 z : kZDoomLumps)
            if (key == z) {
                out.needs |= kNeedsZDoom;
                if (!out.zdoomLumps.contains(wad.dir.lumps[size_t(i)].name))
                    out.zdoomLumps << wad.dir.lumps[size_t(i)].name;
            }
        if (key == kUmapinfo) {
            out.umapinfo = umapinfoNames(wad.lump(i, kMaxTextLump));
        } else if (key == kMapinfo || key == kZMapinfo) {
            out.mapinfoTexts.push_back(wad.lump(i, kMaxTextLump));
        } else if (key == kEMapinfo) {
            out.emapinfo = emapinfoNames(wad.lump(i, kMaxTextLump));
        } else if (key == kDehacked || key == kLanguage) {
            const QByteArray text = wad.lump(i, kMaxTextLump);
            const StringsRead s = key == kDehacked ? dehackedStrings(text) : languageStrings(text);
            for (auto it = s.strings.constBegin(); it != s.strings.constEnd(); ++it)
                out.strings.insert(it.key(), it.value());
        }
    }
}

QByteArray readSmallFile(const QString& path, qint64 limit, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return {};
    }
    if (f.size() > limit) {
        *error = QStringLiteral("the file of %1 MB is larger than the launcher reads")
                     .arg(megabytes(f.size()));
        return {};
    }
    return f.readAll();
}

// A name and how strong its source is: the level files' names over the game data file's,
// then by source, then later files over earlier.
struct RankedName {
    // Below the lowest rank rankOf gives, so the entry names[] has just created in offer() loses
    // to the first name offered.
    int rank = -1;
    QByteArray name;
};

// Equal ranks replace too: when one source of one file names a marker twice, the later name stays.
void offer(QHash<QByteArray, RankedName>& names, const std::vector<MapName>& given, int rank) {
    for (const MapName& n : given) {
        RankedName& r = names[n.marker];
        if (rank >= r.rank) r = {rank, n.name};
    }
}

// Packs the order into one number, so the file index must stay below 65536 or it would run into
// the source. UMAPINFO (4) of level file 2 gives 16777216 + 262144 + 2 = 17039362. UMAPINFO of the
// game data at index 0 gives 262144, less than even DEHACKED (1) of level file 1 with 16842753.
int rankOf(bool gameData, int source, int fileIndex) {
    return (gameData ? 0 : 1 << 24) + (source << 16) + fileIndex;
}
}  // namespace

QString oversizedMap(const MapEntry& m, const std::vector<Lump>& lumps) {
    const struct {
        qsizetype index;
        const char* name;
        qint64 cap;
    } read[] = {{m.lumps.textmap, "TEXTMAP", kMaxTextmapLump},
                {m.lumps.vertexes, "VERTEXES", kMaxBinaryMapLump},
                {m.lumps.linedefs, "LINEDEFS", kMaxBinaryMapLump},
                {m.lumps.things, "THINGS", kMaxBinaryMapLump},
                {m.lumps.sectors, "SECTORS", kMaxBinaryMapLump}};
    for (const auto& r : read) {
        if (r.index < 0 || r.index >= qsizetype(lumps.size())) continue;
        const qint64 size = lumps[size_t(r.index)].size;
        if (size > r.cap) return tooLarge(r.name, size);
    }
    return {};
}

QString unreadableText(const QString& why) { return QStringLiteral("can't read this map: ") + why; }

FileMaps readFileMaps(const QString& path, bool gameData) {
    FileMaps out;
    out.path = path;
    out.gameData = gameData;
    if (endsWith(path, ".deh") || endsWith(path, ".bex")) {
        const QByteArray text = readSmallFile(path, kMaxTextLump, &out.error);
        out.strings = dehackedStrings(text).strings;
        return out;
    }
    if (endsWith(path, ".map")) {
        out.buildMap = true;
        const QByteArray bytes = readSmallFile(path, kMaxBuildMap, &out.error);
        // A Build map gets its entry even when it can't be read, so that the list can show it with
        // the reason. A fault found by readBuildMap goes into m.error only; a file that can't be
        // opened or is too large sets out.error as well and so also becomes one of the list's
        // problems.
        MapEntry m;
        m.marker = QFileInfo(path).fileName().toUtf8();
        if (out.error.isEmpty()) {
            const BuildMapRead b = readBuildMap(bytes);
            out.needs |= b.map.needs;
            m.error = b.map.error;
        } else {
            m.error = out.error;
        }
        out.maps.push_back(m);
        out.udmfNamespaces.push_back({});
        return out;
    }
    OpenWad wad(path);
    out.error = wad.open();
    if (out.error.isEmpty()) readWadLumps(wad, out);
    return out;
}

MapList assembleMapList(const std::vector<FileMaps>& files) {
    MapList list;
    // Strings first: a MAPINFO "lookup" finds the strings of every file, later over earlier.
    NamedStrings strings;
    for (const FileMaps& f : files)
        for (auto it = f.strings.constBegin(); it != f.strings.constEnd(); ++it)
            strings.insert(it.key(), it.value());

    size_t total = 0;
    for (const FileMaps& f : files) total += f.maps.size();
    QHash<QByteArray, RankedName> names;
    QHash<QByteArray, size_t> where;  // marker -> index into list.maps
    names.reserve(qsizetype(total));
    where.reserve(qsizetype(total));
    list.maps.reserve(total);
    for (int fi = 0; fi < int(files.size()); ++fi) {
        const FileMaps& f = files[size_t(fi)];
        if (!f.error.isEmpty())
            list.problems << QStringLiteral("%1: %2").arg(QFileInfo(f.path).fileName(), f.error);
        if (!f.gameData) {
            list.needs |= f.needs;
            for (const QByteArray& name : f.zdoomLumps)
                if (!list.uses.zdoomLumps.contains(name)) list.uses.zdoomLumps << name;
            for (size_t i = 0; i < f.maps.size() && i < size_t(f.udmfNamespaces.size()); ++i)
                if (f.maps[i].format == MapFormat::Udmf &&
                    !list.uses.udmfNamespaces.contains(f.udmfNamespaces[qsizetype(i)]))
                    list.uses.udmfNamespaces << f.udmfNamespaces[qsizetype(i)];
        }
        offer(names, hustrNames(f.strings), rankOf(f.gameData, 1, fi));
        offer(names, f.emapinfo.names, rankOf(f.gameData, 2, fi));
        for (const QByteArray& text : f.mapinfoTexts)
            offer(names, mapinfoNames(text, strings).names, rankOf(f.gameData, 3, fi));
        offer(names, f.umapinfo.names, rankOf(f.gameData, 4, fi));
        for (const MapEntry& m : f.maps) {
            MarkerNumbers n;
            if (markerNumbers(m.marker, &n)) {
                bool& episode = f.gameData ? list.dataEpisodeMaps : list.episodeMaps;
                bool& numbered = f.gameData ? list.dataNumberedMaps : list.numberedMaps;
                (n.episode > 0 ? episode : numbered) = true;
            }
            MapChoice c{m.marker,   {},
                        fi,         m.format,
                        f.buildMap, m.error.isEmpty() ? QString() : unreadableText(m.error)};
            const auto found = where.constFind(m.marker);
            if (found != where.constEnd()) {
                list.maps[*found] = c;  // a later file's map of that name is the one played
            } else {
                where.insert(m.marker, list.maps.size());
                list.maps.push_back(c);
            }
        }
    }
    // Build maps are named by their file; the others by their best name, else the marker.
    for (MapChoice& c : list.maps) {
        const auto n = names.constFind(c.marker);
        c.line = c.buildMap ? visibleText(QString::fromUtf8(c.marker))
                            : mapLineText(c.marker,
                                          n == names.constEnd() ? QString() : mapNameText(n->name));
        if (!c.error.isEmpty()) c.line += QStringLiteral(" (") + c.error + u')';
    }
    std::stable_sort(list.maps.begin(), list.maps.end(),
                     [](const MapChoice& a, const MapChoice& b) {
                         if (a.buildMap != b.buildMap) return b.buildMap;
                         return markerBefore(a.marker, b.marker);
                     });
    return list;
}

MapList listMaps(const QString& gameDataPath, const QStringList& levelFiles) {
    std::vector<FileMaps> files;
    if (!gameDataPath.isEmpty()) files.push_back(readFileMaps(gameDataPath, true));
    for (const QString& path : levelFiles) files.push_back(readFileMaps(path, false));
    MapList list = assembleMapList(files);
    list.levelFiles = levelFiles;
    return list;
}

MapRead readListedMap(const QString& path, const QByteArray& marker, bool buildMap) {
    MapRead out;
    if (buildMap) {
        const QByteArray bytes = readSmallFile(path, kMaxBuildMap, &out.error);
        return out.error.isEmpty() ? readBuildMap(bytes).map : out;
    }
    OpenWad wad(path);
    out.error = wad.open();
    if (!out.error.isEmpty()) return out;
    for (const MapEntry& m : wad.maps())
        if (m.marker == marker) return wad.readMap(m);
    out.error = QStringLiteral("the file no longer holds %1").arg(QString::fromLatin1(marker));
    return out;
}

unsigned deepNeeds(const QStringList& levelFiles) {
    unsigned needs = 0;
    for (const QString& path : levelFiles) {
        if (endsWith(path, ".deh") || endsWith(path, ".bex") || endsWith(path, ".map")) continue;
        // One directory read for all the file's maps.
        OpenWad wad(path);
        if (!wad.open().isEmpty()) continue;
        std::vector<MapEntry> maps = wad.maps();
        std::erase_if(maps, [](const MapEntry& m) {
            return !m.error.isEmpty() || m.format == MapFormat::Udmf;
        });
        // Maps that follow each other in the file closely are read in runs of up to a chunk.
        for (size_t first = 0; first < maps.size();) {
            OpenWad::Span run = wad.spanOf(maps[first]);
            size_t end = first + 1;
            for (; run.compact() && end < maps.size(); ++end) {
                const OpenWad::Span next = wad.spanOf(maps[end]);
                if (!next.compact() || next.from < run.to || next.from - run.to > kReadTogether ||
                    next.to - run.from > kReadChunk)
                    break;
                run.wanted += next.wanted + (next.from - run.to);
                run.to = next.to;
            }
            const QByteArray chunk = run.compact() ? wad.bytes(run.from, run.to) : QByteArray();
            for (size_t i = first; i < end; ++i)
                needs |= wad.readMapIn(maps[i], chunk, run.from).needs;
            first = end;
        }
    }
    return needs;
}
