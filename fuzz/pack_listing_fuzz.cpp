// The archive listing and the content sniffing on arbitrary bytes. The input is read as an
// archive (zip, 7z, rar, tar, any of them compressed), as a member's name, and as the first
// bytes of a member. For any input nothing crashes, and:
// - a listing either refuses the archive (a message, no members) or lists members whose paths
//   stay inside the pack's folder (no ".." part, not absolute, no drive), each within 2 GiB,
//   all together within 8 GiB and 200 times the input's size;
// - a member's path, when kept, has no empty, "." or ".." part and no backslash;
// - bytes that start with a WAD header are a WAD whatever the name, and a .wad without one is
//   never taken for a WAD.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "packs/archive_walk.h"
#include "packs/member_path.h"
#include "packs/pack_kind.h"
#include "platform/path_text.h"

namespace {

bool staysInside(const QByteArray& path) {
    if (path.isEmpty() || path.startsWith('/') || path.contains('\\')) return false;
    const bool letter = (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
    if (letter && path.size() >= 2 && path[1] == ':') return false;
    for (const QByteArray& part : path.split('/'))
        if (part.isEmpty() || part == "." || part == "..") return false;
    return true;
}

void checkListing(const QByteArray& bytes) {
    const ArchiveDirectory dir = readDirectory(bytes, QStringLiteral("fuzz.zip"));
    if (!dir.listing.error.isEmpty()) {
        FUZZ_CHECK(dir.listing.members.isEmpty());
        FUZZ_CHECK(dir.listing.error.contains(QLatin1String("fuzz.zip")));
        return;
    }
    FUZZ_CHECK(dir.paths.size() == dir.listing.members.size());
    qint64 total = 0;
    for (qsizetype i = 0; i < dir.paths.size(); ++i) {
        FUZZ_CHECK(staysInside(dir.paths[i]));
        FUZZ_CHECK(dir.listing.members[i].path == pathText(dir.paths[i]));
        const qint64 size = dir.listing.members[i].size;
        FUZZ_CHECK(size >= 0 && size <= kMemberLimit);
        total += size;
    }
    FUZZ_CHECK(total <= kPackLimit && total <= kRatioLimit * bytes.size());
}

void checkName(const QByteArray& bytes) {
    const MemberPath p = memberPath(bytes);
    FUZZ_CHECK(p.refusal.isEmpty() != p.path.isEmpty());
    if (p.refusal.isEmpty()) FUZZ_CHECK(staysInside(p.path));
}

void checkSniffing(const QByteArray& bytes) {
    const bool wadHeader =
        bytes.size() >= 12 && (bytes.startsWith("IWAD") || bytes.startsWith("PWAD"));
    for (const char* name : {"x.wad", "x.deh", "x.txt", "x"}) {
        const PackKind kind = kindByContent(QLatin1String(name), bytes);
        FUZZ_CHECK((kind == PackKind::Wad) == wadHeader);
        if (kind == PackKind::Patch && !bytes.startsWith("Patch File for DeHackEd"))
            FUZZ_CHECK(!bytes.left(kSniffBytes).contains('\0'));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkListing(bytes);
    checkName(bytes.left(512));
    checkSniffing(bytes.left(kSniffBytes));
    return 0;
}
