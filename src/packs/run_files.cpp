#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

#include "packs/archive_walk.h"
#include "packs/pack_cache.h"
#include "packs/pack_disk.h"
#include "packs/pack_files.h"
#include "packs/pack_kind.h"
#include "platform/path_text.h"

namespace {

// The bit of the format an engine may read itself; rar and tar no engine reads.
unsigned readBitOf(PackFormat format) {
    switch (format) {
        case PackFormat::Zip:
            return kReadsZip;
        case PackFormat::Pk3:
            return kReadsPk3;
        case PackFormat::SevenZip:
            return kReads7z;
        default:
            return 0;
    }
}

// A .pk3 holds a mod in the ZDoom family's layout (lumps as files in folders): only an engine
// of that family can use it, unpacked or not.
QString pk3Refusal(const QString& path, const PackReader& reader) {
    const QString others =
        reader.canRead.isEmpty()
            ? QStringLiteral(
                  "None of the engines that read it (gzdoom, lzdoom, zdoom and the "
                  "like) was found here: install one and choose it on the Setup tab.")
            : QStringLiteral("Engines found here that read it: %1. Choose one on the Setup tab.")
                  .arg(reader.canRead.join(QStringLiteral(", ")));
    return QStringLiteral(
               "%1 can not read %2: a .pk3 is made for the ZDoom family of engines. "
               "Nothing started.\n\n%3")
        .arg(reader.program.isEmpty() ? QStringLiteral("The game's program") : reader.program,
             shownPath(path), others);
}

void addMembers(const CachedPack& pack, QStringList* patches, RunFiles* out, bool* grew) {
    if (pack.unpackedNow) *grew = true;
    for (const PackMember& m : pack.members) {
        const QString path = QDir::toNativeSeparators(pack.files + u'/' + m.path);
        switch (m.kind) {
            case PackKind::Wad:
                out->wads << path;
                break;
            case PackKind::Patch:
                *patches << path;
                break;
            case PackKind::Map:
                out->maps << path;
                break;
            case PackKind::Con:
                out->cons << path;
                break;
            case PackKind::Grp:
                out->grps << path;
                break;
            default:
                break;
        }
    }
    out->packFolders << pack.folder;
}

bool holdsPatch(const PackListing& listing) {
    return std::any_of(listing.members.begin(), listing.members.end(),
                       [](const PackMember& m) { return m.kind == PackKind::Patch; });
}

// *grew: a pack was unpacked into the cache.
RunFiles runFiles(const QString& folder, const QStringList& names, const PackReader& reader,
                  const QString& cacheRoot, bool unpack, bool* grew) {
    RunFiles out;
    const QString prefix = folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
    for (const QString& name : names)
        if (isPatchName(name)) out.patches << prefix + name;
    QStringList packPatches;
    for (const QString& name : names) {
        const PackFormat format = packFormatOf(name);
        if (format == PackFormat::None) continue;
        const QString path = prefix + name;
        if (reader.reads & readBitOf(format)) {
            // The engine unpacks it itself: a damaged or hostile archive is refused all the
            // same, by its directory.
            const PackListing listing = listedPack(path);
            if (!listing.error.isEmpty()) {
                out.error = listing.error;
                return out;
            }
            out.wads << path;
            // An engine that reads a zip loads the WADs in it, but not a patch beside them
            // (Woof, for one, leaves btsx_e1.deh of btsx_e1.zip unread): the pack's patches are
            // unpacked and given as -deh. A .pk3 is laid out for its engine, which reads all of it.
            if (format != PackFormat::Pk3 && holdsPatch(listing)) {
                const CachedPack pack =
                    unpack ? unpackedPack(path, cacheRoot) : plannedPack(path, cacheRoot);
                if (!pack.error.isEmpty()) {
                    out.error = pack.error;
                    return out;
                }
                RunFiles patchesOnly;
                addMembers(pack, &packPatches, &patchesOnly, grew);
                out.packFolders << pack.folder;
            }
            continue;
        }
        if (format == PackFormat::Pk3) {
            out.error = pk3Refusal(path, reader);
            return out;
        }
        const CachedPack pack =
            unpack ? unpackedPack(path, cacheRoot) : plannedPack(path, cacheRoot);
        if (!pack.error.isEmpty()) {
            out.error = pack.error;
            return out;
        }
        addMembers(pack, &packPatches, &out, grew);
    }
    out.patches += packPatches;
    return out;
}

}  // namespace

PackListing listPack(const QString& archivePath) { return readDirectory(archivePath).listing; }

RunFiles plannedRunFiles(const QString& folder, const QStringList& names, const PackReader& reader,
                         const QString& cacheRoot) {
    bool grew = false;
    return runFiles(folder, names, reader, cacheRoot, false, &grew);
}

RunFiles preparedRunFiles(const QString& folder, const QStringList& names, const PackReader& reader,
                          const QString& cacheRoot) {
    bool grew = false;
    RunFiles out = runFiles(folder, names, reader, cacheRoot, true, &grew);
    if (!out.error.isEmpty()) return out;
    for (const QString& pack : out.packFolders) markUsed(pack);
    // Only an unpacking makes the cache larger: a run that found its packs leaves it be.
    if (grew) trimPackCache(cacheRoot, CacheBounds{}, out.packFolders);
    return out;
}

QList<PackText> packTexts(const QString& folder, const QStringList& names) {
    QList<PackText> out;
    const QString prefix = folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
    for (const QString& name : names) {
        if (packFormatOf(name) == PackFormat::None) continue;
        const QString archive = prefix + name;
        for (const PackMember& m : listedPack(archive).members)
            if (m.kind == PackKind::Text) out << PackText{archive, m.path, name + ": " + m.path};
    }
    return out;
}

bool readPackText(const PackText& text, const QString& cacheRoot, qint64 limit, QByteArray* bytes,
                  bool* cut, QString* reason) {
    const CachedPack pack = plannedPack(text.archive, cacheRoot);
    if (!pack.error.isEmpty()) {
        *reason = pack.error;
        return false;
    }
    // A name Qt can not open (bytes of another encoding) is read from the archive instead.
    if (QFile file(pack.files + u'/' + text.member);
        pack.unpacked && file.open(QIODevice::ReadOnly)) {
        *bytes = file.read(limit);
        *cut = !file.atEnd();
        return true;
    }
    return readMember(text.archive, text.member, limit, bytes, cut, reason);
}

PacksHeld::PacksHeld(const QStringList& packFolders) {
    for (const QString& folder : packFolders) handles_ << holdForGame(folder);
}

PacksHeld::~PacksHeld() {
    for (qintptr handle : handles_) releaseHold(handle);
}

QString packCacheRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/tarvolin/packs");
}
