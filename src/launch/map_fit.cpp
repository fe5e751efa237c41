/*
 * Weighs what the chosen maps need against what the chosen program loads, and the kind of map
 * markers in the level files against those in the game's data file. mapFit first narrows the needs
 * to those that count for the game, then gathers one warning line per finding. The two checks are
 * independent, so either can fill the warning alone. An empty warning means that neither found
 * anything.
 */
#include "launch/map_fit.h"

#include "engines/engine_table.h"
#include "games/game_table.h"
#include "maps/map_needs.h"

namespace {
constexpr unsigned kBuildNeeds = kNeedsBuildV8;

// The needs that count for the game: Hexen's own format is no need in Hexen, and the Build
// games have only their map versions.
unsigned gameNeeds(const QString& section, unsigned needs) {
    if (isBuildEngineGame(section)) return needs & kBuildNeeds;
    needs &= ~kBuildNeeds;
    if (section == QLatin1String("hexen")) needs &= ~unsigned(kNeedsHexenFormat);
    return needs;
}

// The maps of the other kind than the data file's own. Without a chosen data file the engine
// picks one of its own, whose kind is not known here.
QString markerMismatch(const MapFitInput& in) {
    // With both data file flags false there is nothing to compare against, so no mismatch is
    // reported.
    if (isBuildEngineGame(in.section) || !(in.dataEpisodeMaps || in.dataNumberedMaps)) return {};
    const bool dataEpisodes = in.dataEpisodeMaps && !in.dataNumberedMaps;
    // Level files with both kinds of maps pass: each test wants one kind present and the other
    // absent.
    if (dataEpisodes && in.numberedMaps && !in.episodeMaps)
        return QStringLiteral(
            "The chosen level files hold MAPxx maps (Doom II's kind), but the game's data file "
            "holds ExMy maps.");
    if (!dataEpisodes && in.episodeMaps && !in.numberedMaps)
        return QStringLiteral(
            "The chosen level files hold ExMy maps (Doom's kind), but the game's data file "
            "holds MAPxx maps.");
    return {};
}

// Three parts a, b, c become "a, b and c", two become "a and b"; one part stands alone and an
// empty list gives empty text.
QString joined(const QStringList& parts) {
    if (parts.size() <= 1) return parts.join(QString());
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           parts.last();
}
}  // namespace

MapFit mapFit(const MapFitInput& in, const EngineFound& found) { return mapFit(in, found, {}); }

MapFit mapFit(const MapFitInput& in, const EngineFound& found, const MapUses& uses) {
    MapFit fit;
    const EngineKind* engine = engineByFileName(in.programName);
    // The DOS games are asked only when the engine table has no match, so at most one of the two
    // pointers is set.
    const DosGame* dos = engine ? nullptr : dosGameByFileName(in.programName);
    QStringList lines;
    if (engine || dos) {
        // A DOS game loads none of the extras, so every need left after gameNeeds counts as
        // missing.
        const unsigned loads = engine ? engine->loads : 0;
        const unsigned needs = gameNeeds(in.section, in.needs);
        const unsigned missing = missingNeeds(needs, loads);
        fit.engine = engine ? QString::fromLatin1(engine->program) : in.programName;
        if (missing) {
            const unsigned game = gameBit(in.section);
            // The search of the computer comes last in the test, so it runs only for engines of
            // this game that load everything needed. The chosen engine can't turn up here, as it
            // has just failed the same check.
            for (const EngineKind& e : kEngines)
                if ((e.games & game) && !missingNeeds(needs, e.loads) && found(e.program))
                    fit.capable << QString::fromLatin1(e.program);
            lines << QStringLiteral("The chosen maps need %1, which %2 does not load.")
                         .arg(joined(needNames(missing, uses)), fit.engine);
            lines << (fit.capable.isEmpty()
                          ? QStringLiteral("No engine found on this computer loads them.")
                          : QStringLiteral("Found engines that can run them: %1.")
                                .arg(fit.capable.join(QStringLiteral(", "))));
        }
    }
    // Outside the block above on purpose of its result: a program in neither table still gets this
    // line.
    const QString mismatch = markerMismatch(in);
    if (!mismatch.isEmpty()) lines << mismatch;
    fit.warning = lines.join(u'\n');
    return fit;
}

// Check that the warning isn't empty before asking, or the user sees the bare question.
QString mapFitQuestion(const MapFit& fit) {
    return fit.warning + QStringLiteral("\n\nStart the game anyway?");
}
