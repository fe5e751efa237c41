#include "launch/map_warp.h"

#include "engines/engine_table.h"
#include "games/game_table.h"
#include "maps/map_markers.h"

namespace {
// The highest numbers the games' own warp takes.
constexpr int kLastEpisode = 9;
constexpr int kLastEpisodeMap = 9;
constexpr int kLastDoom2Map = 32;
constexpr int kLastHexenMap = 99;

bool classicReach(const QString& section, const MarkerNumbers& n, WarpChoice* out) {
    const bool episodes = section == QLatin1String("doom") || section == QLatin1String("heretic");
    if (episodes && n.episode >= 1 && n.episode <= kLastEpisode && n.map >= 1 &&
        n.map <= kLastEpisodeMap) {
        *out = {true, QString::number(n.episode), QString::number(n.map), {}};
        return true;
    }
    const int last = section == QLatin1String("doom2")   ? kLastDoom2Map
                     : section == QLatin1String("hexen") ? kLastHexenMap
                                                         : 0;
    if (n.episode == 0 && n.map >= 1 && n.map <= last) {
        *out = {true, QString::number(n.map), QString(), {}};
        return true;
    }
    return false;
}
}  // namespace

WarpChoice warpForMap(const QString& section, const QByteArray& marker, bool buildMap,
                      const EngineKind* engine, const QString& programName) {
    WarpChoice out;
    // A Build user map is started by its file (-map); Duke3D's /v and /l pick the game's own
    // episode and level, which the file is not.
    if (buildMap || isBuildEngineGame(section)) return out;
    MarkerNumbers n;
    if (markerNumbers(marker, &n) && classicReach(section, n, &out)) return out;
    const QString name = QString::fromLatin1(marker);
    if (warpsByName(engine)) {
        // The engine reads -warp first and "+map" after it, which wins; the warp box keeps a
        // number so -warp has its argument either way.
        out = {true, QStringLiteral("1"), QStringLiteral("+map ") + name, {}};
        return out;
    }
    out.message =
        QStringLiteral(
            "%1 can't be reached with -warp, and %2 is not known to start a map by "
            "its name. The warp boxes are left as they are.")
            .arg(name, programName.isEmpty() ? QStringLiteral("the chosen program") : programName);
    return out;
}
