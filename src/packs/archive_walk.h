#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>

#include "packs/pack_files.h"

// The bounds a pack must keep before anything of it is written.
inline constexpr qint64 kMemberLimit = qint64(2) << 30;  // one member: 2 GiB
inline constexpr qint64 kPackLimit = qint64(8) << 30;    // all members: 8 GiB
inline constexpr qint64 kRatioLimit = 200;               // unpacked against the archive's size

// An archive's directory as the cache needs it: the listing, each member's path as the pack's
// folder holds it (bytes), and a hash of the whole directory (paths and sizes), which tells a
// changed archive from the one unpacked before.
struct ArchiveDirectory {
    PackListing listing;
    QList<QByteArray> paths;
    QByteArray hash;
    qint64 unpackedSize = 0;
};

// Reads the directory of the archive file, or of an archive held in memory (named by
// archiveName in messages). archiveSize bounds the ratio rule.
ArchiveDirectory readDirectory(const QString& archivePath);
ArchiveDirectory readDirectory(QByteArrayView bytes, const QString& archiveName);

// Unpacks every file of the archive below folder (which exists and is empty), checking each
// member again as it comes (an archive may lie in its directory) and the bounds against what is
// really written. Each member's kind comes from its first bytes. False when anything failed,
// with either the disk's reason (full, not writable) in *diskReason or the archive's refusal,
// a whole message for the user, in *refusal; the folder then holds a part and is for the
// caller to remove.
bool unpackArchive(const QString& archivePath, const QString& folder, QList<PackMember>* members,
                   QString* diskReason, QString* refusal);

// The first bytes of one member (at most limit; *cut when there are more), found by its path
// as the listing gives it, read without writing anything.
bool readMember(const QString& archivePath, const QString& memberPath, qint64 limit,
                QByteArray* bytes, bool* cut, QString* reason);

// The message for an archive that can not be used: its name, why, what to do.
QString packRefusal(const QString& archive, const QString& why, const QString& whatToDo);

// The archive's files streamed in its own order, for readers that take what they need as it
// passes and write nothing. want(index, path, size) is asked for each file (index counts the
// files, path as the pack's folder would hold it) and says whether its data is wanted; the
// wanted data comes through take(offset, data) in blocks, offset rising (a sparse member's holes
// are gaps); take returns false to leave the rest of the member unread. False with *reason when
// the archive could not be read to its end.
struct MemberStream {
    std::function<bool(int index, const QByteArray& path, qint64 size)> want;
    std::function<bool(qint64 offset, QByteArrayView data)> take;
};
bool streamArchive(const QString& archivePath, const MemberStream& stream, QString* reason);
bool streamArchive(QByteArrayView bytes, const MemberStream& stream, QString* reason);
