/*
 * Writes a pack's members below a root folder under their names' exact bytes, and marks a pack
 * folder as in use through a lock on its in-use file. A MemberFile goes through create, write and
 * close in that order: write gathers data in pending_, and close sends what is left, so a member
 * is complete only once close has returned true. holdForGame takes a shared lock that a started
 * game inherits, and isHeld finds it by trying for an exclusive one.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <cstring>

#include "packs/pack_disk.h"
#include "platform/path_text.h"

namespace {
// Call it right after the failed call: a later one may change errno.
QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool bytesOf(const QString& path, QByteArray* bytes, QString* reason) {
    if (pathBytes(path, bytes)) return true;
    *reason = unrepresentableReason();
    return false;
}

// Each folder on the way is made, or must already be a folder (not a link to one).
bool makeFolders(const QByteArray& root, const QByteArray& relative, QString* reason) {
    // For "a/b/c.wad" this makes root/a, then root/a/b; the last part is left to the caller. The
    // root itself must already exist.
    for (qsizetype at = relative.indexOf('/'); at >= 0; at = relative.indexOf('/', at + 1)) {
        const QByteArray folder = root + '/' + relative.first(at);
        if (::mkdir(folder.constData(), 0755) == 0) continue;
        struct stat st {};
        if (errno == EEXIST && ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        *reason = systemReason();
        return false;
    }
    return true;
}
}  // namespace

// Reached with an open handle only when close was not called; the bytes still in pending_ are then
// dropped.
MemberFile::~MemberFile() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool MemberFile::create(const QString& root, const QByteArray& relative, QString* reason) {
    QByteArray rootBytes;
    if (!bytesOf(root, &rootBytes, reason) || !makeFolders(rootBytes, relative, reason))
        return false;
    const QByteArray path = rootBytes + '/' + relative;
    // O_NOFOLLOW guards only the last part of the path; the folders before it were checked by
    // makeFolders.
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        *reason = systemReason();
        return false;
    }
    handle_ = fd;
    return true;
}

namespace {
constexpr qsizetype kWritePiece = 4 << 20;

bool writeAll(int fd, const char* data, qsizetype size, QString* reason) {
    while (size > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *reason = systemReason();
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}
}  // namespace

bool MemberFile::write(const char* data, qsizetype size, QString* reason) {
    if (pending_.capacity() < kWritePiece) pending_.reserve(kWritePiece);
    pending_.append(data, size);
    // True here means only that the data is held in memory. The size is tested after appending, so
    // three blocks of 1.5 MiB go out as one write of 4.5 MiB.
    if (pending_.size() < kWritePiece) return true;
    const bool ok =
        writeAll(static_cast<int>(handle_), pending_.constData(), pending_.size(), reason);
    pending_.resize(0);  // keeps its room for the next piece
    return ok;
}

bool MemberFile::close(QString* reason) {
    const int fd = static_cast<int>(handle_);
    // Cleared first, so that the destructor can't close the same descriptor number again.
    handle_ = -1;
    const bool written = writeAll(fd, pending_.constData(), pending_.size(), reason);
    pending_.clear();
    if (!written) {
        ::close(fd);
        return false;
    }
    // A full disk may only show when the file is closed.
    if (::close(fd) != 0) {
        *reason = systemReason();
        return false;
    }
    return true;
}

bool fileIdentity(const QString& path, qint64* size, qint64* modified) {
    QByteArray bytes;
    struct stat st {};
    if (!pathBytes(path, &bytes) || ::stat(bytes.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *size = st.st_size;
    *modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

QString memberFilePath(const QString& root, const QByteArray& relative) {
    return root + u'/' + pathText(relative);
}

namespace {
int openInUse(const QString& packFolder, int flags) {
    QByteArray bytes;
    if (!pathBytes(packFolder + QStringLiteral("/in-use"), &bytes)) return -1;
    return ::open(bytes.constData(), flags, 0644);
}
}  // namespace

bool isHeld(const QString& packFolder) {
    const int fd = openInUse(packFolder, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared lock held through any other open of the file, even by this process, makes this fail
    // with EWOULDBLOCK. If it succeeds, closing the descriptor drops the lock again.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

qintptr holdForGame(const QString& packFolder) {
    // Without O_CLOEXEC: the game started next inherits the descriptor, and with it the lock.
    const int fd = openInUse(packFolder, O_RDONLY | O_CREAT);
    if (fd < 0) return -1;
    // Shared, so several games can hold one pack.
    if (::flock(fd, LOCK_SH) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Closing drops only this process's copy; the lock lasts while the game has its own open. An
// explicit LOCK_UN would end it for both.
void releaseHold(qintptr handle) {
    if (handle >= 0) ::close(static_cast<int>(handle));
}

#include <ftw.h>

namespace {
int removeOne(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }
}  // namespace

bool removeTree(const QString& folder) {
    QByteArray bytes;
    if (!pathBytes(folder, &bytes)) return false;
    // FTW_DEPTH visits a folder after its contents, when it is empty and can be removed; FTW_PHYS
    // removes a link, not its target. The first failure stops the walk, leaving the rest.
    return ::nftw(bytes.constData(), removeOne, 32, FTW_DEPTH | FTW_PHYS) == 0;
}
