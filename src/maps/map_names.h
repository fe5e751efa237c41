#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <vector>

// A name a lump gives a map, by the map's marker (in capitals). The name keeps its bytes; the
// list turns them into text (name_text.h).
struct MapName {
    QByteArray marker;
    QByteArray name;
};

struct NamesRead {
    std::vector<MapName> names;
    QString error;  // the first fault met; the names before it are kept
};

// Text strings by their name ("HUSTR_1" -> "level 1: entryway").
using NamedStrings = QHash<QByteArray, QByteArray>;

// UMAPINFO: "MAP MAP01 { levelname = "Entryway" ... }".
NamesRead umapinfoNames(QByteArrayView text);

// MAPINFO and ZMAPINFO: Hexen's "map 1 "WINNOWING HALL"" (map 1 is MAP01), ZDoom's
// "map MAP01 "Entryway"" and "map MAP01 lookup HUSTR_1", the key looked up in the strings.
NamesRead mapinfoNames(QByteArrayView text, const NamedStrings& strings);

// EMAPINFO: "[MAP01]" sections with "levelname = Entryway".
NamesRead emapinfoNames(QByteArrayView text);

struct StringsRead {
    NamedStrings strings;
    QString error;
};

// The [STRINGS] section of a DEHACKED patch (a BEX file or lump): "HUSTR_1 = level 1: ...",
// a line ending in a backslash going on in the next one.
StringsRead dehackedStrings(QByteArrayView text);

// ZDoom's LANGUAGE lump: "HUSTR_1 = "level 1: entryway";" in its sections.
StringsRead languageStrings(QByteArrayView text);

// The map names among the strings: HUSTR_n names MAPnn, HUSTR_ExMy names ExMy.
std::vector<MapName> hustrNames(const NamedStrings& strings);
