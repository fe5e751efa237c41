/*
 * Supplies the system's side of the lock with flock, trying once without blocking so that the
 * waiting stays in acquire.
 */
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "platform/open_file_lock.h"

bool OpenFileLock::tryOnce(QString* reason, bool* held) {
    if (::flock(file_.handle(), LOCK_EX | LOCK_NB) == 0) return true;
    *held = errno == EWOULDBLOCK || errno == EINTR;
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

void OpenFileLock::release() { ::flock(file_.handle(), LOCK_UN); }
