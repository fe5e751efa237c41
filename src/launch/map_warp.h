#pragma once

#include <QByteArray>
#include <QString>

struct EngineKind;

// What choosing a map puts in the warp boxes: the texts a user would type for the game, so the
// command line is the classic one. Doom and Heretic warp by episode and map (E2M5: "2", "5"),
// Doom2 and Hexen by the map's number (MAP07: "7", level box empty). A map the classic warp
// does not reach (MAP33, SLIME01) is started by its name with "+map" for an engine known to
// take it; otherwise the boxes stay and the user is told why.
struct WarpChoice {
    bool change = false;
    QString warp;
    QString level;
    QString message;  // said when nothing changes for a reason the user should know
};

WarpChoice warpForMap(const QString& section, const QByteArray& marker, bool buildMap,
                      const EngineKind* engine, const QString& programName);
