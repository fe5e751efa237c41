#pragma once

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// What a map asks of an engine beyond what the game's own program loads. An engine's row in
// the engine table says which of these it loads; a map or a file set gathers the ones it needs.
enum MapNeed : unsigned {
    kNeedsLimitRemoving = 1,  // extended nodes, or more vertices or sides than 16-bit numbers hold
    kNeedsBoom = 2,           // Boom's and MBF's line and sector types and flags
    kNeedsMbf21 = 4,          // MBF21's line flags, line types and sector bits
    kNeedsHexenFormat = 8,    // a Hexen-format map in a game other than Hexen
    kNeedsUdmf = 16,          // a map in UDMF text
    kNeedsZDoom = 32,         // a ZDoom-family namespace or lumps (DECORATE, ZSCRIPT, ...)
    kNeedsBuildV8 = 64,       // a Build map of version 8 or later
    // MBF's own things and specials (friendly monsters, the helper dog, sky transfers), always
    // with kNeedsBoom: named with it, and loaded by every engine that loads Boom's.
    kNeedsMbf = 128,
};

// What level files were found to hold that their UDMF and ZDoom needs come from: the
// namespaces of their UDMF maps (empty for a TEXTMAP without one) and the ZDoom-only lumps
// (DECORATE, GLDEFS ...), each once.
struct MapUses {
    QByteArrayList udmfNamespaces;
    QByteArrayList zdoomLumps;
};

// "Boom/MBF features", "the UDMF map format" ... for each need set, in the order of the bits.
QStringList needNames(unsigned needs);

// The same, naming what the files hold for the UDMF and ZDoom needs: "the UDMF map format
// (namespace "doom")", "ZDoom's DECORATE lump". Without anything found it is needNames(needs).
QStringList needNames(unsigned needs, const MapUses& uses);

// A UDMF namespace only the ZDoom family reads: all but dsda-doom's own ("dsda").
inline bool udmfNeedsZDoom(QByteArrayView ns) { return ns != "dsda"; }

// The needs an engine that loads `loads` lacks.
inline unsigned missingNeeds(unsigned needs, unsigned loads) { return needs & ~loads; }
