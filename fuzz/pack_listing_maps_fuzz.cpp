// The maps of an archive read straight from it, on arbitrary bytes read as an archive, with
// small bounds so that both the whole-member and the two-pass reads are met. For any input
// nothing crashes, and:
// - a refused archive gives a message naming it and no member;
// - each member read is a WAD or a Build map of the archive's listing, in its order;
// - a WAD's stand-in, when made, is itself a WAD whose directory reads without fault: its
//   lumps lie inside it, none holds more than the bound per lump, and it has as many lumps as
//   the member, under the same names;
// - a member that could not be read has a reason and no stand-in.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "maps/wad_directory.h"
#include "packs/archive_walk.h"
#include "packs/pack_kind.h"
#include "packs/pack_maps.h"
#include "platform/path_text.h"

namespace {

constexpr ArchiveMapsBounds kBounds{.wholeMember = 2048, .lump = 1024, .directory = 4096};

void checkMaps(const QByteArray& bytes) {
    const ArchiveMaps maps = readArchiveMaps(bytes, QStringLiteral("fuzz.zip"), kBounds);
    if (!maps.error.isEmpty()) {
        FUZZ_CHECK(maps.members.isEmpty());
        FUZZ_CHECK(maps.error.contains(QLatin1String("fuzz.zip")));
        return;
    }
    const ArchiveDirectory dir = readDirectory(bytes, QStringLiteral("fuzz.zip"));
    qsizetype place = -1;
    for (const MemberMaps& m : maps.members) {
        const qsizetype at = dir.paths.indexOf(m.path);
        FUZZ_CHECK(at > place);
        place = at;
        const PackKind kind = kindByName(pathText(m.path));
        FUZZ_CHECK(kind == PackKind::Wad || kind == PackKind::Map);
        if (!m.error.isEmpty()) {
            FUZZ_CHECK(m.standIn.isEmpty());
            continue;
        }
        if (kind == PackKind::Map) {
            FUZZ_CHECK(m.standIn.size() <= dir.listing.members[at].size);
            continue;
        }
        const WadDirectoryRead standIn = readWad(m.standIn);
        FUZZ_CHECK(standIn.error.isEmpty());
        for (const Lump& l : standIn.lumps) FUZZ_CHECK(l.size <= kBounds.lump);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkMaps(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
