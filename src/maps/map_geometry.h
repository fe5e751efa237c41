#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

// What the overhead drawing needs of a map: its vertices, its lines between them (two-sided
// lines are drawn dimmer), and the first player's start.
struct MapPoint {
    double x = 0;
    double y = 0;
};

struct MapLine {
    uint32_t v1 = 0;
    uint32_t v2 = 0;
    bool twoSided = false;
};

struct MapGeometry {
    std::vector<MapPoint> vertices;
    std::vector<MapLine> lines;
    bool hasStart = false;
    MapPoint start;
    qsizetype things = 0;
    qsizetype sectors = 0;
    bool yDown = false;  // Build maps count y downwards, Doom maps upwards
};

// Where a map's points may lie, each way from the origin. The engines keep positions in 16.16
// fixed point (a few in doubles), the Build editors within a few hundred thousand units; past
// 2^24 a float, the UDMF editors' own number, no longer holds whole units. A point farther out,
// or not a finite number, makes a broken map.
constexpr double kFarthestCoordinate = 16777216.0;

// Why the point is no point of a map ("vertex 3 lies at (1.7e+308, 0), outside ..."), or
// empty when it lies within the area.
QString outsideMapArea(const char* what, qsizetype index, double x, double y);

// A map read: its geometry and what it needs of an engine (MapNeed bits), or why it could not
// be read.
struct MapRead {
    MapGeometry geometry;
    unsigned needs = 0;
    QByteArray udmfNamespace;
    QString error;
};

// The lumps of a binary map (any may be empty but the vertices and lines).
struct BinaryMapLumps {
    QByteArrayView vertexes;
    QByteArrayView linedefs;
    QByteArrayView things;
    QByteArrayView sectors;
    QByteArrayView nodes;
};

MapRead readBinaryMap(const BinaryMapLumps& lumps, bool hexenFormat);

// A TEXTMAP lump: the namespace, vertices, lines (v1, v2, sideback) and things.
MapRead readUdmfMap(QByteArrayView textmap);

// The namespace of a TEXTMAP, read from its first statements only (for the map list, which
// must not read whole maps); empty when the text does not start with one.
QByteArray udmfNamespace(QByteArrayView textmapStart);

// What a UDMF namespace needs: "dsda" a UDMF engine, the rest a ZDoom-family one.
unsigned udmfNeeds(QByteArrayView ns);
