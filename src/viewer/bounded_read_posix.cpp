#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/path_text.h"
#include "viewer/bounded_read.h"

namespace {
bool fail(QString* reason, const QString& text) {
    *reason = text;
    return false;
}

QString systemError(int code) { return QString::fromLocal8Bit(strerror(code)); }

// Reads until the buffer is full or the file ends; the buffer grows up to its cap, so a
// small file costs a small buffer and a growing one is still bounded.
bool readUpTo(int fd, qint64 cap, qint64 sizeHint, QByteArray* bytes, QString* reason) {
    bytes->resize(qBound<qint64>(1, sizeHint + 1, cap));
    qint64 total = 0;
    for (;;) {
        if (total == bytes->size()) {
            if (total == cap) break;
            bytes->resize(qMin(cap, total * 2));
        }
        const ssize_t n = ::read(fd, bytes->data() + total, size_t(bytes->size() - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(reason, systemError(errno));
        if (n == 0) break;
        total += n;
    }
    bytes->resize(total);
    return true;
}
}  // namespace

bool readBoundedFile(const QString& path, qint64 limit, QByteArray* bytes, bool* cut,
                     QString* reason) {
    bytes->clear();
    *cut = false;
    // The file's own bytes, not Qt's decoding of them: a Latin-1 name is opened as it is.
    QByteArray name;
    if (!pathBytes(path, &name)) return fail(reason, unrepresentableReason());
    // The check follows links, so a link to a device is refused here already.
    struct stat before {};
    if (::stat(name.constData(), &before) != 0)
        return fail(reason, QStringLiteral("the file does not exist"));
    if (!S_ISREG(before.st_mode)) return fail(reason, QStringLiteral("it is not a plain file"));

    // Not blocking: should a pipe have taken the file's place since the check, opening it
    // returns at once, and fstat then tells what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(reason, systemError(errno));
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        *reason = systemError(errno);
    else if (!S_ISREG(st.st_mode))
        ok = fail(reason, QStringLiteral("it is not a plain file"));
    else
        ok = readUpTo(fd, limit + 1, st.st_size, bytes, reason);
    ::close(fd);
    if (ok && bytes->size() > limit) {
        bytes->resize(limit);
        *cut = true;
    }
    return ok;
}
