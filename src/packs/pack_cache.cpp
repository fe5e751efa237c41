#include "packs/pack_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cstring>
#include <mutex>

#include "packs/archive_check.h"
#include "packs/archive_walk.h"
#include "packs/pack_disk.h"
#include "packs/pack_kind.h"
#include "packs/pack_maps.h"
#include "platform/path_text.h"
#include "platform/whole_file.h"

namespace {

const QString kManifestHead = QStringLiteral("tarvolin-pack 1");
// Used in both directions: a kind's number picks the letter when a manifest is written, and the
// letter's position gives the kind back when it is read. 'T' stands at position 5, which is
// PackKind::Text. Reordering either side alone would give the members of existing manifests other
// kinds.
constexpr char kKindLetters[] = "WPMCGTO";  // in the order of PackKind

struct Identity {
    qint64 size = 0;
    qint64 modified = 0;
    QByteArray check;  // archiveCheck: what a swap of the same size and time changes
    bool operator==(const Identity&) const = default;
};

// False when the archive is no file.
bool identify(const QString& archivePath, Identity* id) {
    if (!fileIdentity(archivePath, &id->size, &id->modified)) return false;
    id->check = archiveCheck(archivePath);
    return true;
}

// 24 hex digits are the first 12 bytes of the hash. isKeyName tests for just this length and these
// lowercase digits, so the two must change together.
QString hexKey(const QByteArray& data) {
    return QString::fromLatin1(
        QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex().left(24));
}

// The archive's path is not part of the key, so a moved archive whose size, time, check and
// directory are the same leads to the same folder. The spaces keep neighbouring numbers apart.
QString packKey(const Identity& id, const QByteArray& directoryHash) {
    return hexKey(QByteArray::number(id.size) + ' ' + QByteArray::number(id.modified) + ' ' +
                  id.check + ' ' + directoryHash);
}

QString indexPath(const QString& root, const QString& archivePath) {
    QByteArray bytes;
    if (!pathBytes(archivePath, &bytes)) bytes = archivePath.toUtf8();
    return root + QStringLiteral("/index/") + hexKey(bytes);
}

// Writes one line for each member: letter, size, path in hex. A WAD "a.wad" of 5 bytes gives "W 5
// 612e776164". The hex keeps spaces and line breaks in a name from being taken for the separators
// that readManifest splits at.
QByteArray manifestText(const QList<PackMember>& members) {
    QByteArray text = kManifestHead.toLatin1() + '\n';
    for (const PackMember& m : members) {
        QByteArray path;
        if (!pathBytes(m.path, &path)) path = m.path.toUtf8();
        text += kKindLetters[static_cast<int>(m.kind)];
        text += ' ' + QByteArray::number(m.size) + ' ' + path.toHex() + '\n';
    }
    return text;
}

// The members a manifest lists; false when there is none or it is not one of ours.
bool readManifest(const QString& packFolder, QList<PackMember>* members) {
    QFile file(packFolder + QStringLiteral("/manifest"));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.first() != kManifestHead.toLatin1()) return false;
    // Starts after the head. A line without three fields is passed over, as is the empty piece
    // after the last line break, and the manifest still counts as read.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() != 3 || fields[0].size() != 1) continue;
        const char* letter = std::strchr(kKindLetters, fields[0][0]);
        // strchr also finds the terminating zero of the letters, so a zero byte in the field gives
        // a pointer that is not null. The second test turns that away.
        if (!letter || !*letter) continue;
        *members << PackMember{pathText(QByteArray::fromHex(fields[2])), fields[1].toLongLong(),
                               static_cast<PackKind>(letter - kKindLetters)};
    }
    return true;
}

// Adds up the sizes the manifest records and does not measure the disk. A folder whose manifest
// can not be read counts as 0 bytes.
qint64 manifestBytes(const QString& packFolder) {
    QList<PackMember> members;
    readManifest(packFolder, &members);
    qint64 total = 0;
    for (const PackMember& m : members) total += m.size;
    return total;
}

// The key the index holds for the archive, when the archive is still the one indexed.
QString indexedKey(const QString& root, const QString& archivePath, const Identity& id) {
    QFile file(indexPath(root, archivePath));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The fields are size, time, check and key, as writeIndex puts them. One that differs from the
    // identity just taken means another archive now lies at this path, and the empty key sends the
    // caller on to the archive's directory.
    const QList<QByteArray> fields = file.readAll().trimmed().split(' ');
    if (fields.size() != 4 || fields[0].toLongLong() != id.size ||
        fields[1].toLongLong() != id.modified || fields[2] != id.check)
        return {};
    return QString::fromLatin1(fields[3]);
}

void writeIndex(const QString& root, const QString& archivePath, const Identity& id,
                const QString& key) {
    QDir().mkpath(root + QStringLiteral("/index"));
    QString reason;
    // Only a shortcut: a run without it lists the archive again.
    replaceWholeFile(indexPath(root, archivePath),
                     QByteArray::number(id.size) + ' ' + QByteArray::number(id.modified) + ' ' +
                         id.check + ' ' + key.toLatin1() + '\n',
                     &reason);
}

// Fills in the paths whether or not the folder exists, so a planned pack already has the paths it
// will have later. When the manifest can not be read, members stays empty, as readManifest returns
// before it adds one.
CachedPack fromCache(const QString& root, const QString& key) {
    CachedPack pack;
    pack.folder = root + u'/' + key;
    pack.files = pack.folder + QStringLiteral("/files");
    pack.unpacked = readManifest(pack.folder, &pack.members);
    return pack;
}

CachedPack failed(const QString& error) {
    CachedPack pack;
    pack.error = error;
    return pack;
}

// Directories read for the command-line view, which asks at every change of the window; an
// archive changed since is read again.
struct Remembered {
    Identity id;
    ArchiveDirectory dir;
};

// The lock is not held while the archive is read, so a slow read does not keep other threads from
// what is remembered. Two threads may then read the same archive, and the later insert replaces
// the earlier. Refused archives are remembered too, with their error.
ArchiveDirectory rememberedDirectory(const QString& archivePath, const Identity& id) {
    static std::mutex guard;
    static QHash<QString, Remembered> seen;
    {
        const std::lock_guard<std::mutex> hold(guard);
        auto it = seen.constFind(archivePath);
        if (it != seen.constEnd() && it->id == id) return it->dir;
    }
    ArchiveDirectory dir = readDirectory(archivePath);
    const std::lock_guard<std::mutex> hold(guard);
    // Clears everything rather than choosing what to drop. The test comes before the insert, so
    // the table holds at most 257 entries.
    if (seen.size() > 256) seen.clear();
    seen.insert(archivePath, {id, dir});
    return dir;
}

QString goneText(const QString& archivePath) {
    return packRefusal(archivePath, QStringLiteral("it is no longer there"),
                       QStringLiteral("\"Refresh Wad List\" in the Options menu shows the folder "
                                      "as it is now."));
}

// Both texts go to one arg call, which replaces them in a single pass. With two calls in a row, a
// "%2" inside the root's path would be taken for the place of the reason.
QString cacheFailure(const QString& archivePath, const QString& root, const QString& reason) {
    return packRefusal(
        archivePath, QStringLiteral("it could not be unpacked into %1 (%2)").arg(root, reason),
        QStringLiteral("Make room on that disk or make the folder writable; \"Empty Level Pack "
                       "Cache\" in the Options menu removes the packs unpacked before."));
}

// The process number keeps launchers apart, and the random part keeps apart several uses within
// one process.
QString uniqueSuffix() {
    return QString::number(QCoreApplication::applicationPid()) + u'-' +
           QString::number(QRandomGenerator::global()->generate(), 16);
}

// Unpacks under the lock: the folder appears whole, with its manifest, or not at all.
CachedPack unpackLocked(const QString& archivePath, const QString& root, const QString& key) {
    // Looked up again because another launcher may have finished this pack while this one waited
    // for the lock.
    CachedPack done = fromCache(root, key);
    if (done.unpacked) return done;
    const QString part = root + u'/' + key + QStringLiteral(".part-") + uniqueSuffix();
    QString reason;
    QString refusal;
    QList<PackMember> members;
    // The order matters: the manifest is written once all members are there, and the rename comes
    // last, so a folder under its final name has both. The temporary folder is a sibling of the
    // final one, which makes the rename a move within one directory. The chain stops at the first
    // step that fails.
    const bool ok =
        QDir().mkpath(part + QStringLiteral("/files")) &&
        unpackArchive(archivePath, part + QStringLiteral("/files"), &members, &reason, &refusal) &&
        replaceWholeFile(part + QStringLiteral("/manifest"), manifestText(members), &reason) &&
        QDir().rename(part, done.folder);
    if (!ok) {
        removeTree(part);
        // A refusal is about the archive and is shown as it stands. Anything else is reported as
        // trouble with the cache, and a step that left no reason, such as a failed mkpath or
        // rename, gets a general one.
        if (!refusal.isEmpty()) return failed(refusal);
        if (reason.isEmpty()) reason = QStringLiteral("the folder could not be made");
        return failed(cacheFailure(archivePath, root, reason));
    }
    CachedPack pack = fromCache(root, key);
    pack.unpackedNow = true;
    return pack;
}

}  // namespace

CachedPack plannedPack(const QString& archivePath, const QString& root) {
    Identity id;
    if (!identify(archivePath, &id)) return failed(goneText(archivePath));
    if (const QString key = indexedKey(root, archivePath, id); !key.isEmpty()) {
        CachedPack pack = fromCache(root, key);
        // The index can outlive its pack, since trimming removes folders and leaves the index
        // alone. A key without a readable manifest therefore falls through to the archive's
        // directory.
        if (pack.unpacked) return pack;
    }
    const ArchiveDirectory dir = rememberedDirectory(archivePath, id);
    if (!dir.listing.error.isEmpty()) return failed(dir.listing.error);
    CachedPack pack = fromCache(root, packKey(id, dir.hash));
    if (!pack.unpacked) pack.members = dir.listing.members;
    return pack;
}

PackListing listedPack(const QString& archivePath) {
    Identity id;
    if (!identify(archivePath, &id)) {
        PackListing gone;
        gone.archive = archivePath;
        gone.error = goneText(archivePath);
        return gone;
    }
    return rememberedDirectory(archivePath, id).listing;
}

CachedPack unpackedPack(const QString& archivePath, const QString& root) {
    Identity id;
    if (!identify(archivePath, &id)) return failed(goneText(archivePath));
    if (const QString key = indexedKey(root, archivePath, id); !key.isEmpty()) {
        CachedPack pack = fromCache(root, key);
        if (pack.unpacked) return pack;
    }
    const ArchiveDirectory dir = readDirectory(archivePath);
    if (!dir.listing.error.isEmpty()) return failed(dir.listing.error);
    const QString key = packKey(id, dir.hash);
    CachedPack pack = fromCache(root, key);
    if (!pack.unpacked) {
        if (!QDir().mkpath(root))
            return failed(
                cacheFailure(archivePath, root, QStringLiteral("the folder could not be made")));
        // The lock is named by the key, so different packs can be unpacked at the same time. It is
        // released at the end of this block, before the index is written.
        QLockFile lock(root + u'/' + key + QStringLiteral(".lock"));
        // Only a lock whose launcher has gone is stale, however long an unpacking takes.
        lock.setStaleLockTime(0);
        // Waits without a time limit while another launcher unpacks the same pack. False means the
        // lock could not be taken at all.
        if (!lock.lock())
            return failed(cacheFailure(archivePath, root, QStringLiteral("its lock failed")));
        pack = unpackLocked(archivePath, root, key);
        if (!pack.error.isEmpty()) return pack;
    }
    // Reached also when the pack was found by its directory's key, so a missing or outdated index
    // entry is put right without unpacking. The entry is written only once the pack is in place.
    writeIndex(root, archivePath, id, key);
    return pack;
}

namespace {

const QByteArray kStandInsHead = "tarvolin-maps 1";
constexpr qint64 kStandInsBytes = qint64(512) << 20;

// Beside the packs, not among them: choosing an archive puts nothing in the pack cache.
QString standInsRoot(const QString& root) { return root + QStringLiteral("-maps"); }

// The stand-ins' list: one line for each, its kind's letter and its path below the folder.
QStringList readStandIns(const QString& folder, bool buildMaps) {
    QFile file(folder + QStringLiteral("/list"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() == 2 && fields[0] == (buildMaps ? "M" : "W"))
            out << QDir::toNativeSeparators(memberFilePath(folder, QByteArray::fromHex(fields[1])));
    }
    return out;
}

bool writeStandIns(const QString& part, const ArchiveMaps& maps, QString* reason) {
    QByteArray list = kStandInsHead + '\n';
    for (qsizetype i = 0; i < maps.members.size(); ++i) {
        const MemberMaps& m = maps.members[i];
        // Without a '/' lastIndexOf gives -1, and mid(0) is then the whole path.
        const QByteArray name = m.path.mid(m.path.lastIndexOf('/') + 1);
        // The number keeps members of the same name apart: "a/x.wad" and "b/x.wad" as the first
        // two become "0/x.wad" and "1/x.wad".
        const QByteArray relative = QByteArray::number(i) + '/' + name;
        MemberFile file;
        if (!file.create(part, relative, reason) ||
            !file.write(m.standIn.constData(), m.standIn.size(), reason) || !file.close(reason))
            return false;
        list +=
            (kindByName(pathText(name)) == PackKind::Map ? "M " : "W ") + relative.toHex() + '\n';
    }
    return replaceWholeFile(part + QStringLiteral("/list"), list, reason);
}

QStringList standIns(const QString& archivePath, const QString& root, const Identity& id,
                     bool buildMaps, QString* error) {
    QByteArray pathKey;
    if (!pathBytes(archivePath, &pathKey)) pathKey = archivePath.toUtf8();
    // The zero byte ends the path, which can not contain one. Without it, path "/p1" with size 23
    // and path "/p" with size 123 would run together into the same bytes.
    const QString folder = standInsRoot(root) + u'/' +
                           hexKey(pathKey + '\0' + QByteArray::number(id.size) + ' ' +
                                  QByteArray::number(id.modified) + ' ' + id.check);
    if (QFile::exists(folder + QStringLiteral("/list"))) return readStandIns(folder, buildMaps);
    const ArchiveMaps maps = readArchiveMaps(archivePath);
    if (!maps.error.isEmpty()) {
        *error = maps.error;
        return {};
    }
    const QString part = folder + QStringLiteral(".part-") + uniqueSuffix();
    QString reason;
    // Only a shortcut for the next choice of the archive: when it can not be kept, the list
    // reads nothing of the archive now (and the next choice reads it again).
    if (!QDir().mkpath(part) || !writeStandIns(part, maps, &reason) ||
        (!QDir().rename(part, folder) && !QFile::exists(folder + QStringLiteral("/list")))) {
        removeTree(part);
        return {};
    }
    removeTree(part);  // when another launcher put the folder in place first
    trimStandIns(root, kStandInsBytes, CacheBounds{}.maxAgeSeconds, folder);
    return readStandIns(folder, buildMaps);
}

}  // namespace

QStringList packMapFiles(const QString& archivePath, const QString& cacheRoot, bool buildMaps,
                         QString* error) {
    const CachedPack pack = plannedPack(archivePath, cacheRoot);
    if (!pack.error.isEmpty()) {
        *error = pack.error;
        return {};
    }
    if (pack.unpacked) {
        QStringList out;
        for (const PackMember& m : pack.members)
            if (m.kind == (buildMaps ? PackKind::Map : PackKind::Wad))
                out << QDir::toNativeSeparators(pack.files + u'/' + m.path);
        return out;
    }
    Identity id;
    if (!identify(archivePath, &id)) {
        *error = goneText(archivePath);
        return {};
    }
    return standIns(archivePath, cacheRoot, id, buildMaps, error);
}

// The file stays empty, as its modification time is the whole record and usedAt reads it. A mark
// 59 seconds old is left alone, and one 60 seconds old is made anew.
void markUsed(const QString& packFolder) {
    // Once a minute is enough for the trimming order, and spares the disk a write per run.
    qint64 size = 0, modified = 0;
    if (fileIdentity(packFolder + QStringLiteral("/used"), &size, &modified) &&
        modified / 1000000000 > QDateTime::currentSecsSinceEpoch() - 60)
        return;
    QFile used(packFolder + QStringLiteral("/used"));
    if (used.open(QIODevice::WriteOnly | QIODevice::Truncate)) used.close();
}

namespace {
struct PackEntry {
    QString folder;
    qint64 bytes = 0;
    qint64 usedAt = 0;  // seconds since the epoch
};

// Keeps trimming and emptying to the packs themselves: "index" and names with ".part-" or ".gone-"
// fail on their length.
bool isKeyName(const QString& name) {
    if (name.size() != 24) return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

// A pack never marked as used goes by the time of its manifest, which is when it was unpacked.
// With neither file the 0 puts it first in the trimming order.
qint64 usedAt(const QString& folder) {
    qint64 size = 0, modified = 0;
    if (fileIdentity(folder + QStringLiteral("/used"), &size, &modified))
        return modified / 1000000000;
    if (fileIdentity(folder + QStringLiteral("/manifest"), &size, &modified))
        return modified / 1000000000;
    return 0;
}

QList<PackEntry> packsIn(const QString& root) {
    QList<PackEntry> packs;
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!isKeyName(name)) continue;
        const QString folder = root + u'/' + name;
        packs << PackEntry{folder, manifestBytes(folder), usedAt(folder)};
    }
    return packs;
}

// Out of the readers' sight first, then away.
bool removePack(const QString& folder) {
    const QString gone = folder + QStringLiteral(".gone-") + uniqueSuffix();
    if (!QDir().rename(folder, gone)) return false;
    removeTree(gone);
    return true;
}

// What earlier runs left: folders of unpackings that broke off a day or more ago, and
// removals that did not finish.
void removeLeftovers(const QString& root, qint64 now) {
    for (const QFileInfo& info : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = info.fileName();
        const bool gone = name.contains(QLatin1String(".gone-"));
        const bool part = name.contains(QLatin1String(".part-"));
        // A ".gone-" folder can go at any age, since nobody looks for it. A young ".part-" folder
        // may belong to a launcher still unpacking, hence the day's wait.
        if (gone || (part && info.lastModified().toSecsSinceEpoch() < now - 24 * 3600))
            removeTree(info.filePath());
    }
}
}  // namespace

void trimStandIns(const QString& root, qint64 maxBytes, qint64 maxAgeSeconds, const QString& keep) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    removeLeftovers(standInsRoot(root), now);
    struct Made {
        QString folder;
        qint64 bytes = 0;
        qint64 at = 0;
    };
    QList<Made> made;
    qint64 total = 0;
    for (const QFileInfo& info :
         QDir(standInsRoot(root)).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        Made m{info.filePath(), 0, info.lastModified().toSecsSinceEpoch()};
        QDirIterator files(m.folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) m.bytes += files.nextFileInfo().size();
        total += m.bytes;
        made << m;
    }
    std::sort(made.begin(), made.end(), [](const Made& a, const Made& b) { return a.at < b.at; });
    for (const Made& m : made) {
        // The list runs from oldest to newest, so once one entry is young enough and the total
        // fits, the same holds for the rest.
        if (m.at >= now - maxAgeSeconds && total <= maxBytes) break;
        if (m.folder != keep && removeTree(m.folder)) total -= m.bytes;
    }
}

void trimPackCache(const QString& root, const CacheBounds& bounds, const QStringList& keep) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    removeLeftovers(root, now);
    // The map lists' stand-ins go with age alone: they are small, and made again when needed.
    trimStandIns(root, kStandInsBytes, bounds.maxAgeSeconds, {});
    QList<PackEntry> packs = packsIn(root);
    std::sort(packs.begin(), packs.end(),
              [](const PackEntry& a, const PackEntry& b) { return a.usedAt < b.usedAt; });
    qint64 total = 0;
    for (const PackEntry& p : packs) total += p.bytes;
    for (const PackEntry& p : packs) {
        const bool tooOld = p.usedAt < now - bounds.maxAgeSeconds;
        // With a bound of 4 GiB and packs of 2, 1 and 3 GiB, oldest first and none too old, the
        // total of 6 is over it. Removing the first leaves 4, which is within the bound, and the
        // loop ends.
        if (!tooOld && total <= bounds.maxBytes) break;
        // A pack passed over stays in the total, so younger packs may go in its place, and the
        // cache can end above its bound when too many are protected.
        if (p.usedAt >= now - bounds.recentSeconds || keep.contains(p.folder) || isHeld(p.folder))
            continue;
        if (removePack(p.folder)) total -= p.bytes;
    }
}

EmptiedCache emptyPackCache(const QString& root) {
    EmptiedCache result;
    removeLeftovers(root, QDateTime::currentSecsSinceEpoch());
    // Neither age nor recent use protects a pack here, only a game's hold. The kept count also
    // takes in packs whose folder could not be renamed.
    for (const PackEntry& p : packsIn(root)) {
        if (!isHeld(p.folder) && removePack(p.folder))
            ++result.removed;
        else
            ++result.kept;
    }
    // The index only leads to packs; with them gone it leads nowhere.
    if (result.kept == 0) removeTree(root + QStringLiteral("/index"));
    removeTree(standInsRoot(root));
    return result;
}
