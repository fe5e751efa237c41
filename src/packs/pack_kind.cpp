/*
 * Sorts files into kinds and archive formats by the suffix of their names, and into kinds by their
 * first bytes once those are at hand. Both name lookups cut the suffix with one helper and walk a
 * small table of lower-case suffixes. The content check lets the bytes decide first, then asks the
 * name lookup and turns down an answer that the bytes contradict.
 */
#include "packs/pack_kind.h"

#include <algorithm>
#include <array>
#include <utility>

#include "maps/wad_directory.h"

namespace {
QString suffixOf(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot in a folder's name does not count: "maps.v2/readme" has no suffix. With neither slash
    // nor dot both indexes are -1, so the result is empty too.
    return dot > slash ? fileName.mid(dot + 1).toLower() : QString();
}

bool startsWith(QByteArrayView head, QByteArrayView start) {
    // The size is tested first because first() must not be asked for more bytes than the view
    // holds.
    return head.size() >= start.size() && head.first(start.size()) == start;
}
}  // namespace

PackKind kindByName(const QString& fileName) {
    static const std::array<std::pair<const char*, PackKind>, 7> kKinds = {{
        {"wad", PackKind::Wad},
        {"deh", PackKind::Patch},
        {"bex", PackKind::Patch},
        {"map", PackKind::Map},
        {"con", PackKind::Con},
        {"grp", PackKind::Grp},
        {"txt", PackKind::Text},
    }};
    const QString suffix = suffixOf(fileName);
    for (const auto& [name, kind] : kKinds)
        if (suffix == QLatin1String(name)) return kind;
    return PackKind::Other;
}

PackKind kindByContent(const QString& fileName, QByteArrayView head) {
    head = head.first(std::min(head.size(), kSniffBytes));
    if (hasWadHeader(head)) return PackKind::Wad;
    if (startsWith(head, "Patch File for DeHackEd")) return PackKind::Patch;
    const PackKind byName = kindByName(fileName);
    if (byName == PackKind::Wad) return PackKind::Other;
    if (byName == PackKind::Patch && head.contains('\0')) return PackKind::Other;
    return byName;
}

PackFormat packFormatOf(const QString& fileName) {
    static const std::array<std::pair<const char*, PackFormat>, 5> kFormats = {{
        {"zip", PackFormat::Zip},
        {"pk3", PackFormat::Pk3},
        {"7z", PackFormat::SevenZip},
        {"rar", PackFormat::Rar},
        {"tar", PackFormat::Tar},
    }};
    const QString suffix = suffixOf(fileName);
    for (const auto& [name, format] : kFormats)
        if (suffix == QLatin1String(name)) return format;
    return PackFormat::None;
}

bool isPatchName(const QString& fileName) { return kindByName(fileName) == PackKind::Patch; }
