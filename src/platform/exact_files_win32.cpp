/*
 * Converts between Qt texts and wide paths, and reads and writes files by those names. Writing
 * uses the C library, whose errno supplies the error code; reading uses QFile.
 */
#include <QFile>
#include <cerrno>
#include <cstdio>

#include "platform/exact_files.h"

// Windows names are UTF-16 throughout: the text is the name.
std::filesystem::path exactPath(const QString& path) {
    return std::filesystem::path(path.toStdWString());
}

QString exactPathText(const std::filesystem::path& path) {
    return QString::fromStdWString(path.native());
}

bool writeExactFile(const QString& path, const QByteArray& content, std::error_code* error) {
    // Binary mode keeps "\n" from being written as "\r\n".
    std::FILE* file = _wfopen(exactPath(path).c_str(), L"wb");
    if (!file) {
        *error = std::error_code(errno, std::generic_category());
        return false;
    }
    const bool written =
        std::fwrite(content.constData(), 1, size_t(content.size()), file) == size_t(content.size());
    // A short write may leave errno at zero; EIO then keeps it from passing as success.
    int failure = written ? 0 : (errno != 0 ? errno : EIO);
    // Buffered bytes may go out only here, so a failed close is a failed write.
    if (std::fclose(file) != 0 && failure == 0) failure = errno;
    if (failure == 0) return true;
    *error = std::error_code(failure, std::generic_category());
    return false;
}

bool readExactFile(const QString& path, qint64 limit, QByteArray* content) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    *content = file.read(limit);
    return true;
}
