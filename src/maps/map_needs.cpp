/*
 * Turns need bits into English phrases by walking one table, so the table's order is the order of
 * the result. The plain form goes by the bits alone. The form with MapUses words the UDMF and
 * ZDoom needs after what the files held, and names a namespace under one of the two, not both. The
 * helpers join the parts with commas and "and".
 */
#include "maps/map_needs.h"

#include <array>

namespace {
// A bit without a row here is passed over silently: 2 | 128 gives just "Boom/MBF features".
constexpr std::array<std::pair<MapNeed, const char*>, 7> kNames = {{

    {kNeedsLimitRemoving, "limit removal"},
    {kNeedsBoom, "Boom/MBF features"},
    {kNeedsMbf21, "MBF21 features"},
    {kNeedsHexenFormat, "the Hexen map format"},
    {kNeedsUdmf, "the UDMF map format"},
    {kNeedsZDoom, "ZDoom features (DECORATE, ZSCRIPT, GLDEFS...)"},
    {kNeedsBuildV8, "Build maps of version 8"},
}};

// "a", "a and b", "a, b and c"
QString listed(const QStringList& parts) {
    if (parts.size() <= 1) return parts.join(QString());
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           parts.last();
}

// namespace "doom", namespaces "doom" and "zdoom", no namespace
QString namespacesText(const QByteArrayList& names) {
    // An empty name only sets a flag, so it is told once and last: "zdoom", "" and "" give:
    // namespace "zdoom" and no namespace.
    QStringList quoted;
    bool none = false;
    for (const QByteArray& n : names) {
        if (n.isEmpty())
            none = true;
        else
            quoted << u'"' + QString::fromLatin1(n) + u'"';
    }
    QStringList parts;
    if (!quoted.isEmpty())
        parts << (quoted.size() == 1 ? QStringLiteral("namespace ")
                                     : QStringLiteral("namespaces ")) +
                     listed(quoted);
    if (none) parts << QStringLiteral("no namespace");
    return listed(parts);
}
}  // namespace

QStringList needNames(unsigned needs) {
    QStringList out;
    for (const auto& [bit, name] : kNames)
        if (needs & bit) out << QString::fromLatin1(name);
    return out;
}

QStringList needNames(unsigned needs, const MapUses& uses) {
    if (uses.udmfNamespaces.isEmpty() && uses.zdoomLumps.isEmpty()) return needNames(needs);
    // The namespaces only the ZDoom family reads.
    QByteArrayList zdoomNamespaces;
    // An empty namespace differs from "dsda", so it is kept here too.
    for (const QByteArray& n : uses.udmfNamespaces)
        if (udmfNeedsZDoom(n)) zdoomNamespaces << n;
    // The format is named with the namespaces that make it a ZDoom-family map; dsda-doom's
    // own needs no more than "the UDMF map format".
    const bool udmfNamed =
        (needs & kNeedsUdmf) && (needs & kNeedsZDoom) && !zdoomNamespaces.isEmpty();
    QStringList out;
    // Needs 48 (16 | 32) with the namespace "zdoom" and no lumps give one phrase, the UDMF map
    // format (namespace "zdoom"), and the ZDoom row adds nothing. With needs 32 alone the
    // namespace moves to the ZDoom row: UDMF namespace "zdoom" (ZDoom family).
    for (const auto& [bit, name] : kNames) {
        if (!(needs & bit)) continue;
        if (bit == kNeedsUdmf) {
            out << (udmfNamed ? QStringLiteral("the UDMF map format (%1)")
                                    .arg(namespacesText(zdoomNamespaces))
                              : QString::fromLatin1(name));
        } else if (bit == kNeedsZDoom) {
            QStringList found;
            if (!zdoomNamespaces.isEmpty() && !udmfNamed)
                found << QStringLiteral("UDMF %1 (ZDoom family)")
                             .arg(namespacesText(zdoomNamespaces));
            QStringList lumps;
            for (const QByteArray& l : uses.zdoomLumps) lumps << QString::fromLatin1(l);
            if (!lumps.isEmpty())
                found << QStringLiteral("ZDoom's %1 %2")
                             .arg(listed(lumps), lumps.size() == 1 ? QStringLiteral("lump")
                                                                   : QStringLiteral("lumps"));
            // Named with the UDMF format already when its namespace is the cause.
            if (!found.isEmpty() || !udmfNamed || zdoomNamespaces.isEmpty())
                out << (found.isEmpty() ? QString::fromLatin1(name) : listed(found));
        } else {
            out << QString::fromLatin1(name);
        }
    }
    return out;
}
