/*
 * Reads maps and map names out of WADs, patches and Build maps and merges them into one sorted
 * list. readFileMaps turns one file into a FileMaps, and assembleMapList then works on those
 * results alone, without touching the disk. readListedMap and deepNeeds go back to the files later
 * for geometry, so a file may have changed since it was listed. Failures travel as text in the
 * results, where an empty string means success.
 */
#include "maps/map_list.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>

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

// Keeps the file open between reading its directory and reading its lumps. open() must have
// returned an empty string before lump() is used, because lump() finds offsets and sizes through
// dir.
class OpenWad {
  public:
    explicit OpenWad(const QString& path) : file_(path) {}

    QString open() {
        if (!file_.open(QIODevice::ReadOnly)) return file_.errorString();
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

    WadDirectoryRead dir;

  private:
    QFile file_;
};

bool endsWith(const QString& path, const char* ext) {
    return path.endsWith(QLatin1String(ext), Qt::CaseInsensitive);
}

// Fills out from the directory in two passes, the maps and then the named lumps. Where a file has
// two UMAPINFO or EMAPINFO lumps the later replaces the earlier, while MAPINFO texts pile up in
// directory order.
void readWadLumps(OpenWad& wad, FileMaps& out) {
    out.maps = findMaps(wad.dir.lumps);
    for (const MapEntry& m : out.maps) {
        QByteArray ns;
        if (m.format == MapFormat::Udmf) {
            ns = udmfNamespace(wad.lump(m.lumps.textmap, kNamespaceBytes));
            out.needs |= udmfNeeds(ns);
        } else if (m.format == MapFormat::Hexen) {
            out.needs |= kNeedsHexenFormat;
        }
        // Pushed for binary maps too, as an empty entry, so that index i here and in out.maps mean
        // the same map.
        out.udmfNamespaces.push_back(ns);
    }
    for (qsizetype i = 0; i < qsizetype(wad.dir.lumps.size()); ++i) {
        const quint64 key = wad.dir.lumps[size_t(i)].key;
        for (quint64 z : kZDoomLumps)
            if (key == z) out.needs |= kNeedsZDoom;
        if (key == kUmapinfo) {
            out.umapinfo = umapinfoNames(wad.lump(i, kMaxTextLump));
        } else if (key == kMapinfo || key == kZMapinfo) {
            // Kept as raw text: its lookups may need strings from files not read yet, so
            // assembleMapList parses it.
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

// Writes *error only on failure, so the caller must pass it in empty to tell an empty file from a
// failed read.
QByteArray readSmallFile(const QString& path, qint64 limit, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return {};
    }
    if (f.size() > limit) {
        *error = QStringLiteral("the file is too large");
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
    // Names and maps are gathered over all files before a line is made, because a later file may
    // rename a map that only an earlier one holds.
    for (int fi = 0; fi < int(files.size()); ++fi) {
        const FileMaps& f = files[size_t(fi)];
        if (!f.error.isEmpty())
            list.problems << QStringLiteral("%1: %2").arg(QFileInfo(f.path).fileName(), f.error);
        if (!f.gameData) list.needs |= f.needs;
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
                // Replaced in place, so the entry keeps the position of its first appearance,
                // which decides the order of custom names in the sort below.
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
        c.line = c.buildMap ? QString::fromUtf8(c.marker)
                            : mapLineText(c.marker,
                                          n == names.constEnd() ? QString() : mapNameText(n->name));
        if (!c.error.isEmpty()) c.line += QStringLiteral(" (") + c.error + u')';
    }
    // The sort must be stable: markerBefore calls two custom names equal, and so they stay in load
    // order.
    std::stable_sort(list.maps.begin(), list.maps.end(),
                     [](const MapChoice& a, const MapChoice& b) {
                         if (a.buildMap != b.buildMap) return b.buildMap;
                         return markerBefore(a.marker, b.marker);
                     });
    return list;
}

// MapChoice::file counts from the game data file when one is given: the first level file is then
// 1, otherwise 0.
MapList listMaps(const QString& gameDataPath, const QStringList& levelFiles) {
    std::vector<FileMaps> files;
    if (!gameDataPath.isEmpty()) files.push_back(readFileMaps(gameDataPath, true));
    for (const QString& path : levelFiles) files.push_back(readFileMaps(path, false));
    return assembleMapList(files);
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
    for (const MapEntry& m : findMaps(wad.dir.lumps)) {
        if (m.marker != marker) continue;
        if (!m.error.isEmpty()) {
            out.error = m.error;
            return out;
        }
        const qint64 all = std::numeric_limits<qint64>::max();
        if (m.format == MapFormat::Udmf) return readUdmfMap(wad.lump(m.lumps.textmap, all));
        // BinaryMapLumps holds views, so these arrays must outlive the call below. The nodes lump
        // is cut to its first 8 bytes; the others are read whole.
        const QByteArray v = wad.lump(m.lumps.vertexes, all), l = wad.lump(m.lumps.linedefs, all),
                         t = wad.lump(m.lumps.things, all), s = wad.lump(m.lumps.sectors, all),
                         n = wad.lump(m.lumps.nodes, 8);
        return readBinaryMap({v, l, t, s, n}, m.format == MapFormat::Hexen);
    }
    out.error = QStringLiteral("the file no longer holds %1").arg(QString::fromLatin1(marker));
    return out;
}

// Opens a file once for its directory and again for each binary map through readListedMap, so the
// cost grows with the number of maps. UDMF maps are left out because readWadLumps took their needs
// from the namespace. Files that fail to open are passed over, since assembleMapList reports them.
unsigned deepNeeds(const QStringList& levelFiles) {
    unsigned needs = 0;
    for (const QString& path : levelFiles) {
        if (endsWith(path, ".deh") || endsWith(path, ".bex") || endsWith(path, ".map")) continue;
        OpenWad wad(path);
        if (!wad.open().isEmpty()) continue;
        for (const MapEntry& m : findMaps(wad.dir.lumps))
            if (m.error.isEmpty() && m.format != MapFormat::Udmf)
                needs |= readListedMap(path, m.marker, false).needs;
    }
    return needs;
}
