#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "maps/map_geometry.h"
#include "maps/map_markers.h"
#include "maps/map_names.h"
#include "maps/map_needs.h"
#include "maps/wad_directory.h"

// What the launcher knows of one file a run loads, read from its directory and its small
// name lumps (never its maps' geometry).
struct FileMaps {
    QString path;
    bool gameData = false;  // the game's data file (IWAD)
    bool buildMap = false;  // a Build-engine .map file: one map, the file itself
    std::vector<MapEntry> maps;
    QByteArrayList udmfNamespaces;  // one for each map, empty for binary maps
    // Names by their source: UMAPINFO, the MAPINFO family, EMAPINFO, DEHACKED.
    NamesRead umapinfo;
    std::vector<QByteArray> mapinfoTexts;
    NamesRead emapinfo;
    NamedStrings strings;       // DEHACKED/BEX and LANGUAGE strings
    unsigned needs = 0;         // from the directory alone: formats, ZDoom lumps, Build version
    QByteArrayList zdoomLumps;  // the ZDoom-only lumps it holds, once each, in directory order
    QString error;
};

// One line of the "Map:" choice.
struct MapChoice {
    QByteArray marker;
    QString line;   // "MAP07: Outer Storage Warehouse"
    int file = -1;  // index into the files it was read from (the last file that holds it)
    MapFormat format = MapFormat::Doom;
    bool buildMap = false;
    QString error;  // "can't read this map: ..." when the map's lumps are broken
};

struct MapList {
    std::vector<MapChoice> maps;
    unsigned needs = 0;            // MapNeed bits of the level files' maps and lumps
    MapUses uses;                  // what the level files hold that the needs come from
    bool episodeMaps = false;      // the level files hold ExMy maps
    bool numberedMaps = false;     // the level files hold MAPxx maps
    bool dataEpisodeMaps = false;  // the game's data file holds ExMy maps
    bool dataNumberedMaps = false;
    QStringList problems;    // one line per file that could not be read
    QStringList levelFiles;  // the level files read, in load order (a map's file counts after
                             // the data file, when there is one)
};

// Reads what one file holds (a WAD, a .deh/.bex patch or a Build .map).
FileMaps readFileMaps(const QString& path, bool gameData);

// The choice's lines from the files, in load order (the game's data file first): each marker
// once, named by the strongest source (UMAPINFO, then the MAPINFO family, EMAPINFO, DEHACKED,
// later files over earlier, the game data file's own names last), else the marker alone.
MapList assembleMapList(const std::vector<FileMaps>& files);

// Both steps for the game data file (may be empty) and the level files.
MapList listMaps(const QString& gameDataPath, const QStringList& levelFiles);

// The geometry and needs of one map of the list, read from its file.
MapRead readListedMap(const QString& path, const QByteArray& marker, bool buildMap);

// What the level files' maps need when their lines, things and sectors are read too (Boom and
// MBF21 types and flags, extended nodes); adds to the list's needs.
unsigned deepNeeds(const QStringList& levelFiles);

// The most of one map lump the list, the needs and the drawing read, so that what a file's
// maps cost in memory is bounded whatever its directory says. A TEXTMAP costs some 50 to 150
// bytes a line with its sides and vertices: 64 MB hold several hundred thousand lines, well past
// the largest maps made, and reading one costs about as much again for its geometry. The binary
// lumps number vertices, sides and sectors in 16 bits (65,536 lines of 16 bytes are 1 MB):
// 16 MB let every such map through with room for a large THINGS lump.
constexpr qint64 kMaxTextmapLump = 64 << 20;
constexpr qint64 kMaxBinaryMapLump = 16 << 20;

// Why the map is not read for the size of one of its lumps ("its TEXTMAP of 70 MB is larger
// than the launcher reads"), or empty when each is within its cap.
QString oversizedMap(const MapEntry& map, const std::vector<Lump>& lumps);

// "can't read this map: why"
QString unreadableText(const QString& why);
