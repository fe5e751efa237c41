#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "packs/pack_files.h"

// The cache of unpacked packs. Each pack has a folder of its own below the cache's root, named
// by the archive's identity (its size, its time, the check of archive_check.h and a hash of its
// directory), so a changed
// archive is unpacked afresh and an unchanged one never again:
//   <root>/<key>/files/...   the members, under their own names' bytes
//   <root>/<key>/manifest    what each member is, written before the folder takes its name
//   <root>/<key>/used        touched by every run that uses the pack
//   <root>/index/<path-key>  the key of the archive last seen at a path, with its size, time and
//                            check, so a later run finds the pack without reading the archive's
//                            directory or members
// Beside the root, <root>-maps/<key>/ keeps what the map list read of an archive not unpacked
// (pack_maps.h), by the archive's path, size, time and check.
// A pack is unpacked into <root>/<key>.part-* under the lock <root>/<key>.lock and then renamed
// into place: no reader ever sees a half-done folder, and two launchers unpack it once.

struct CachedPack {
    QString folder;  // <root>/<key>
    QString files;   // <root>/<key>/files
    QList<PackMember> members;
    bool unpacked = false;     // the folder is there (members' kinds from their contents)
    bool unpackedNow = false;  // this call unpacked it
    QString error;
};

// The pack as a run would find it now, writing nothing: from the cache when it is unpacked,
// else planned from the archive's directory (members' kinds from their names).
CachedPack plannedPack(const QString& archivePath, const QString& root);

// The archive's directory, remembered while the archive stays as it is (the text list asks at
// every change of the level list's selection).
PackListing listedPack(const QString& archivePath);

// The pack unpacked, or found unpacked. On failure nothing of it is left in the cache.
CachedPack unpackedPack(const QString& archivePath, const QString& root);

// Marks the pack as used by a run now (its place in the trimming order).
void markUsed(const QString& packFolder);

// The cache's bounds: its size, and how long an unused pack is kept.
struct CacheBounds {
    qint64 maxBytes = qint64(4) << 30;
    qint64 maxAgeSeconds = qint64(90) * 24 * 3600;
    qint64 recentSeconds = 3600;  // a pack used this recently is never removed
};

// Removes packs until the cache keeps its bounds, the longest unused first. Never removes a
// pack that a running game holds, one used within the recent time, or one of keep.
void trimPackCache(const QString& root, const CacheBounds& bounds, const QStringList& keep);

// Removes the map list's stand-ins (pack_files.h: packMapFiles), the oldest first, until they
// keep to maxBytes and none is older than maxAgeSeconds; never keep (a stand-ins folder just
// made). Each new set of stand-ins trims them to 512 MiB.
void trimStandIns(const QString& root, qint64 maxBytes, qint64 maxAgeSeconds, const QString& keep);

// Removes every pack no running game holds. Returns how many were removed and kept.
struct EmptiedCache {
    int removed = 0;
    int kept = 0;
};
EmptiedCache emptyPackCache(const QString& root);
