#include "maps/map_needs.h"

#include <array>

QStringList needNames(unsigned needs) {
    static constexpr std::array<std::pair<MapNeed, const char*>, 7> kNames = {{
        {kNeedsLimitRemoving, "a limit-removing engine"},
        {kNeedsBoom, "Boom/MBF features"},
        {kNeedsMbf21, "MBF21 features"},
        {kNeedsHexenFormat, "Hexen-format maps"},
        {kNeedsUdmf, "UDMF maps"},
        {kNeedsZDoom, "a ZDoom-family engine"},
        {kNeedsBuildV8, "Build maps of version 8"},
    }};
    QStringList out;
    for (const auto& [bit, name] : kNames)
        if (needs & bit) out << QString::fromLatin1(name);
    return out;
}
