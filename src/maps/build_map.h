#pragma once

#include <QByteArrayView>

#include "maps/map_geometry.h"

// A Build-engine .map file (Duke3D, Shadow Warrior; versions 7 and 8): the start position,
// the sectors, the walls (each from its point to the next wall's point; two-sided when another
// sector lies behind it) and the sprites. Blood's own maps start with "BLM" and are stored
// scrambled; they are named as such, not drawn.
struct BuildMapRead {
    int version = 0;
    MapRead map;
};

BuildMapRead readBuildMap(QByteArrayView file);
