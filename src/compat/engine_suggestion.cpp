/*
 * Matches the need bits of the maps against what each offered program loads. One pass sets a flag
 * per program; the tier of the most demanding need then names its preferred engines, and failing
 * those, the engine with the fewest surplus abilities is taken. Both searches check the flags, so
 * a suggested index points at a program that loads the needs.
 */
#include "compat/engine_suggestion.h"

#include <bit>
#include <initializer_list>

#include "engines/engine_table.h"
#include "maps/map_needs.h"

namespace {
struct Tier {
    unsigned needs;  // any of these decides the tier
    std::initializer_list<const char*> engines;
    const char* why;
};

// From the most demanding need down.
const Tier kTiers[] = {
    {kNeedsHexenFormat | kNeedsUdmf | kNeedsZDoom,
     {"uzdoom", "gzdoom"},
     "for Hexen-format, UDMF or ZDoom maps"},
    {kNeedsBoom | kNeedsMbf | kNeedsMbf21,
     {"dsda-doom", "woof", "nugget-doom"},
     "for Boom, MBF or MBF21 maps"},
    {kNeedsLimitRemoving,
     {"crispy-doom", "crispy-heretic", "crispy-hexen"},
     "for limit-removing maps"},
    {kNeedsBuildV8, {}, "for Build maps of version 8"},
};
// Stands apart from kTiers because its needs of 0 could not pass the bit test in tierOf.
const Tier kVanilla = {
    0, {"chocolate-doom", "chocolate-heretic", "chocolate-hexen"}, "for vanilla maps"};

const Tier& tierOf(unsigned needs) {
    for (const Tier& t : kTiers)
        if (needs & t.needs) return t;
    return kVanilla;
}
}  // namespace

EngineSuggestion suggestEngine(unsigned needs, const std::vector<const EngineKind*>& offered) {
    EngineSuggestion out;
    out.loads.reserve(offered.size());
    for (const EngineKind* e : offered)
        out.loads.push_back(missingNeeds(needs, e ? e->loads : 0) == 0);
    const Tier& tier = tierOf(needs);
    // Set before any engine is found, so why is filled even when suggested stays -1.
    out.why = QString::fromLatin1(tier.why);
    // Names form the outer loop, so the tier's order wins over the order of the offered list.
    for (const char* name : tier.engines)
        for (size_t i = 0; i < offered.size(); ++i)
            if (offered[i] && out.loads[i] && qstrcmp(offered[i]->program, name) == 0) {
                out.suggested = int(i);
                return out;
            }
    if (needs == 0) return out;
    int fewest = 0;
    for (size_t i = 0; i < offered.size(); ++i) {
        if (!offered[i] || !out.loads[i]) continue;
        // Counts abilities the maps do not use: needs 001 against loads 111 gives 2, against 011
        // gives 1, so the latter wins. The strict comparison below keeps the earlier engine on a
        // tie.
        const int beyond = std::popcount(offered[i]->loads & ~needs);
        if (out.suggested < 0 || beyond < fewest) {
            out.suggested = int(i);
            fewest = beyond;
        }
    }
    return out;
}
