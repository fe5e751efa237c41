#include "platform/file_write_lock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

namespace {
// Long enough for another copy to write a large file to a slow disk; short enough that a user
// who saves is not left waiting on a copy that hangs.
constexpr int kWaitMs = 5000;
constexpr int kPollMs = 100;
// A copy writes its name into the lock file right after making it; one killed in between
// leaves an empty file that names no holder to check on.
constexpr qint64 kNamelessAfterMs = 1000;
}  // namespace

FileWriteLock::FileWriteLock(const QString& file) : file_(file), lock_(file + ".lock") {}

void FileWriteLock::removeIfAbandoned() {
    qint64 pid = 0;
    QString host, program;
    // A lock that names its holder is judged by the lock itself: stale once that process ended.
    if (lock_.getLockInfo(&pid, &host, &program)) return;
    const QFileInfo info(lock_.fileName());
    if (!info.exists()) return;
    if (info.lastModified().msecsTo(QDateTime::currentDateTime()) < kNamelessAfterMs) return;
    lock_.removeStaleLockFile();
}

bool FileWriteLock::acquire(QString* reason) {
    const QDeadlineTimer deadline(kWaitMs);
    for (;;) {
        if (lock_.tryLock(kPollMs)) return true;
        if (lock_.error() != QLockFile::LockFailedError || deadline.hasExpired()) break;
        removeIfAbandoned();
    }
    const QString shown = QDir::toNativeSeparators(file_);
    const QString lockShown = QDir::toNativeSeparators(lock_.fileName());
    if (reason) {
        *reason = lock_.error() == QLockFile::LockFailedError
                      ? QStringLiteral(
                            "%1 is being changed by another copy of Tarvolin (%2 "
                            "is held); try again")
                            .arg(shown, lockShown)
                      : QStringLiteral("Cannot lock %1: the lock file %2 can not be made")
                            .arg(shown, lockShown);
    }
    return false;
}
