#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A member's path as the pack's folder holds it: its parts in order, each kept byte for byte.
// The rules are on bytes, so they hold for names in any encoding.
struct MemberPath {
    QByteArray path;  // parts joined by '/', no empty or "." part
    QString refusal;  // not empty: the member may not be unpacked, and why
};

// A path that would leave the pack's folder is refused: a ".." part (with either separator,
// since an archive made on Windows separates with '\'), an absolute path, a drive letter. "a//b"
// and "./a" are the same member as "a/b" and "a".
MemberPath memberPath(QByteArrayView rawName);

// "." or "./" (".\" too): the archive's own folder, which bsdtar and the tar of other
// systems write as the first entry. Nothing to unpack, and nothing to refuse.
bool namesOwnFolder(QByteArrayView rawName);

// The longest name of one part of a path the disks hold (255 bytes): a longer one is a fault
// of the pack's making, not of the disk.
inline constexpr qsizetype kLongestPart = 255;
qsizetype longestPart(QByteArrayView path);
