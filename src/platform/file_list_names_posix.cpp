/*
 * Walks a directory and reports its files and folders to a visitor, and converts names between
 * bytes and text. kindOf takes an entry's kind from the directory entry and calls lookUp for links
 * and unknown types. scanFolderEntries passes over entries without a known kind and adds the
 * execute permission when asked.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_list_names.h"
#include "platform/path_text.h"

namespace {
struct Kind {
    bool known = false;
    bool folder = false;
    // Zero means that no lookup was made. A mode from a lookup is never zero, as it includes the
    // file type bits, and scanFolderEntries relies on this.
    mode_t mode = 0;
};

// Follows a link (or looks up an entry the directory did not describe) to learn what it is.
Kind lookUp(int dirFd, const char* name) {
    struct stat st {};
    // The flags of 0 make the call follow links, so a link to a folder counts as a folder. The
    // name is resolved against dirFd, so no full path is built.
    if (fstatat(dirFd, name, &st, 0) != 0) return {};
    if (S_ISDIR(st.st_mode)) return {true, true, st.st_mode};
    if (S_ISREG(st.st_mode)) return {true, false, st.st_mode};
    return {};
}

Kind kindOf(int dirFd, const dirent* e) {
    switch (e->d_type) {
        case DT_DIR:
            return {true, true, 0};
        case DT_REG:
            return {true, false, 0};
        case DT_LNK:
        case DT_UNKNOWN:
            return lookUp(dirFd, e->d_name);
        default:
            return {};
    }
}
}  // namespace

bool scanFolderEntries(const QString& folder, bool wantExecutable, EntryVisitor visitor,
                       void* context, QString* reason) {
    QByteArray path;
    if (folder.isEmpty() || !pathBytes(folder, &path)) {
        if (reason)
            *reason =
                folder.isEmpty() ? QStringLiteral("no folder is given") : unrepresentableReason();
        return false;
    }
    DIR* dir = opendir(path.constData());
    if (!dir) {
        if (reason) *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const int fd = dirfd(dir);
    int readError = 0;
    for (;;) {
        // Looking up a broken link sets errno too; only readdir's own failure counts.
        errno = 0;
        const dirent* e = readdir(dir);
        if (!e) {
            readError = errno;
            break;
        }
        const char* name = e->d_name;
        // Only "." and ".." are skipped; ".wad" goes on and is reported as hidden.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        Kind kind = kindOf(fd, e);
        if (!kind.known) continue;
        FolderEntry entry;
        // The name lies in readdir's own entry, which the next call may overwrite, so a visitor
        // has to copy what it keeps.
        entry.name = QByteArrayView(name, static_cast<qsizetype>(std::strlen(name)));
        entry.folder = kind.folder;
        entry.hidden = name[0] == '.';
        if (wantExecutable && !kind.folder) {
            // A link already has its mode. If the file has vanished meanwhile, the mode stays zero
            // and it counts as not executable.
            if (kind.mode == 0) kind = lookUp(fd, name);
            entry.executable = (kind.mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
        }
        visitor(context, entry);
    }
    closedir(dir);
    if (readError != 0) {
        if (reason) *reason = QString::fromLocal8Bit(std::strerror(readError));
        return false;
    }
    return true;
}

QString nameText(QByteArrayView name) { return pathText(name); }

QByteArray nameBytes(const QString& text) {
    QByteArray bytes;
    return pathBytes(text, &bytes) ? bytes : text.toUtf8();
}
