/*
 * Turns path texts into the bytes the system calls take, and reads and writes files through raw
 * descriptors. Both file functions go through exactPath, so a text without a byte form already
 * fails at open.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/exact_files.h"
#include "platform/path_text.h"

std::filesystem::path exactPath(const QString& path) {
    QByteArray bytes;
    // A NUL can never be part of a path: every call on this one fails.
    if (!pathBytes(path, &bytes)) return std::filesystem::path(std::string("\0", 1));
    return std::filesystem::path(bytes.toStdString());
}

QString exactPathText(const std::filesystem::path& path) {
    return pathText(QByteArrayView(path.native().data(), qsizetype(path.native().size())));
}

bool writeExactFile(const QString& path, const QByteArray& content, std::error_code* error) {
    const std::filesystem::path name = exactPath(path);
    // O_TRUNC drops the old content at once, so a later failure leaves the file empty or partly
    // written. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = std::error_code(errno, std::generic_category());
        return false;
    }
    qsizetype done = 0;
    int failure = 0;
    while (done < content.size() && failure == 0) {
        // One write may take only part of the data; done marks where the next one goes on. An
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n >= 0)
            done += n;
        else if (errno != EINTR)
            failure = errno;
    }
    // Some file systems report a full disk only on closing, so this result counts too, but it does
    // not replace an earlier error.
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0) return true;
    *error = std::error_code(failure, std::generic_category());
    return false;
}

bool readExactFile(const QString& path, qint64 limit, QByteArray* content) {
    const int fd = ::open(exactPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    content->clear();
    char buffer[8192];
    bool ok = true;
    while (content->size() < limit) {
        // With a limit of 10000, a full first read of 8192 bytes leaves 1808 to ask for.
        const ssize_t n =
            ::read(fd, buffer, size_t(std::min<qint64>(sizeof buffer, limit - content->size())));
        if (n < 0 && errno == EINTR) continue;
        ok = n >= 0;  // a folder opens, but does not read
        if (n <= 0) break;
        content->append(buffer, n);
    }
    ::close(fd);
    return ok;
}
