#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "maps/wad_directory.h"

// How a map's geometry is stored: Doom's binary lumps, Hexen's (with a BEHAVIOR lump and wider
// lines and things), or UDMF text in a TEXTMAP lump.
enum class MapFormat { Doom, Hexen, Udmf };

// Where a map's lumps are in the directory; -1 for a lump the map lacks.
struct MapLumps {
    qsizetype marker = -1;
    qsizetype things = -1;
    qsizetype linedefs = -1;
    qsizetype sidedefs = -1;
    qsizetype vertexes = -1;
    qsizetype sectors = -1;
    qsizetype nodes = -1;
    qsizetype behavior = -1;
    qsizetype textmap = -1;
};

struct MapEntry {
    QByteArray marker;  // "MAP07", "E1M1", "SLIME01"
    MapFormat format = MapFormat::Doom;
    MapLumps lumps;
    QString error;  // why the map can not be read, or empty
};

// The maps of a directory: every lump followed by a map's lumps (THINGS, LINEDEFS ... or
// TEXTMAP up to ENDMAP) is a map's marker, whatever its name, in directory order.
std::vector<MapEntry> findMaps(const std::vector<Lump>& lumps);

// "E1M1" gives episode 1, map 1; "MAP07" gives map 7 (episode 0). Anything else gives nothing.
struct MarkerNumbers {
    int episode = 0;
    int map = 0;
};
bool markerNumbers(QByteArrayView marker, MarkerNumbers* numbers);

// Episode maps first by episode and map, then MAPxx by number, then other names in the
// order given: the order the list shows.
bool markerBefore(QByteArrayView a, QByteArrayView b);
