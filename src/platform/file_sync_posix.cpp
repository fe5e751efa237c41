/*
 * Flushes an open file to disk and renames one path over another, turning errno into the reason
 * text on failure.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_sync.h"

bool syncToDisk(QFile& file, QString* reason) {
    // fsync covers what the system has received, so data still in QFile's own buffer must be
    // flushed before this call.
    if (::fsync(file.handle()) == 0) return true;
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool renameOver(const QString& from, const QString& to, QString* reason) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}
