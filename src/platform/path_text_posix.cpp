/*
 * Supplies the system calls behind the path functions outside Windows, with names passing through
 * pathText and pathBytes.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/path_text.h"

QString currentFolderPath() {
    std::vector<char> buffer(PATH_MAX);
    // ERANGE means the buffer is too small, so it is doubled until the path fits; another error
    // gives the empty text.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return pathText(QByteArrayView(buffer.data()));
}

QString localText(QByteArrayView bytes) { return pathText(bytes); }

bool localBytes(const QString& text, QByteArray* bytes) { return pathBytes(text, bytes); }

bool isPlainFile(const QString& path) {
    QByteArray bytes;
    struct stat st {};
    return pathBytes(path, &bytes) && ::stat(bytes.constData(), &st) == 0 && S_ISREG(st.st_mode);
}
