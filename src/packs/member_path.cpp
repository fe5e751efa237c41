#include "packs/member_path.h"

#include <QList>
#include <algorithm>

namespace {
bool isSeparator(char c) { return c == '/' || c == '\\'; }

// "C:", "c:x": a drive-relative path on Windows.
bool startsWithDrive(QByteArrayView name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

QList<QByteArrayView> partsOf(QByteArrayView name) {
    QList<QByteArrayView> parts;
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isSeparator(name[i])) continue;
        if (i > begin) parts << name.sliced(begin, i - begin);
        begin = i + 1;
    }
    return parts;
}
}  // namespace

MemberPath memberPath(QByteArrayView rawName) {
    if (rawName.isEmpty()) return {{}, QStringLiteral("a member has no name")};
    if (isSeparator(rawName[0])) return {{}, QStringLiteral("a member has an absolute path")};
    if (startsWithDrive(rawName)) return {{}, QStringLiteral("a member names a drive")};
    MemberPath out;
    // Archives made on Windows may separate with '\': it separates here too, and the parts
    // are joined with '/'. Every other byte of a part is kept as it is.
    for (QByteArrayView part : partsOf(rawName)) {
        if (part == "..") return {{}, QStringLiteral("a member's path leads out of its folder")};
        if (part == ".") continue;
        if (!out.path.isEmpty()) out.path += '/';
        out.path += part;
    }
    if (out.path.isEmpty()) return {{}, QStringLiteral("a member has no name")};
    // "./C:x" is "C:x" once the "." is gone.
    if (startsWithDrive(out.path)) return {{}, QStringLiteral("a member names a drive")};
    return out;
}

bool namesOwnFolder(QByteArrayView rawName) {
    const QList<QByteArrayView> parts = partsOf(rawName);
    return !rawName.isEmpty() && !isSeparator(rawName[0]) &&
           std::all_of(parts.begin(), parts.end(), [](QByteArrayView p) { return p == "."; });
}

qsizetype longestPart(QByteArrayView path) {
    qsizetype longest = 0;
    for (QByteArrayView part : partsOf(path)) longest = std::max(longest, part.size());
    return longest;
}
