#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/path_text.h"
#include "platform/whole_file.h"

namespace {
bool fail(QString* reason, int error) {
    *reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

// A new file beside the target, named after it, created with the default permissions (the
// user's umask applies), or -1 with errno set.
int createBeside(const QByteArray& target, QByteArray* temp) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            *temp = name;
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray& content) {
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += n;
    }
    return true;
}
}  // namespace

bool replaceWholeFile(const QString& path, const QByteArray& content, QString* reason) {
    QByteArray target;
    if (!pathBytes(path, &target)) {
        *reason = unrepresentableReason();
        return false;
    }
    // A link is followed: the file it names is replaced, and the link stays.
    if (char* real = ::realpath(target.constData(), nullptr)) {
        target = real;
        std::free(real);
    }
    struct stat old {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return fail(reason, EISDIR);
    // The folder's own permission decides, as it would for the file in place.
    if (existed && ::access(target.constData(), W_OK) != 0) return fail(reason, errno);

    QByteArray temp;
    const int fd = createBeside(target, &temp);
    if (fd < 0) return fail(reason, errno);
    bool ok = writeAll(fd, content) && (!existed || ::fchmod(fd, old.st_mode & 07777) == 0) &&
              ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return fail(reason, error);
    }
    return true;
}
