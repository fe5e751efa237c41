/*
 * Turns a mask of need bits into display names by testing each entry of a fixed table in turn, so
 * kNeedsBoom | kNeedsUdmf (18) gives two names and 0 gives an empty list.
 */
#include "maps/map_needs.h"

#include <array>

QStringList needNames(unsigned needs) {
    static constexpr std::array<std::pair<MapNeed, const char*>, 7> kNames = {{
        {kNeedsLimitRemoving, "limit removal"},
        {kNeedsBoom, "Boom/MBF features"},
        {kNeedsMbf21, "MBF21 features"},
        {kNeedsHexenFormat, "the Hexen map format"},
        {kNeedsUdmf, "the UDMF map format"},
        {kNeedsZDoom, "ZDoom features (DECORATE, ZSCRIPT, GLDEFS...)"},
        {kNeedsBuildV8, "Build maps of version 8"},
    }};
    QStringList out;
    for (const auto& [bit, name] : kNames)
        if (needs & bit) out << QString::fromLatin1(name);
    return out;
}
