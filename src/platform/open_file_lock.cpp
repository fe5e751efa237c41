#include "platform/open_file_lock.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {
// As for the settings file's lock: long enough for a save to a slow disk, short enough that a
// user is not left waiting on a copy that hangs.
constexpr int kWaitMs = 5000;
constexpr int kPollMs = 20;
}  // namespace

OpenFileLock::~OpenFileLock() {
    if (locked_) release();
}

bool OpenFileLock::acquire(QString* reason) {
    const QDeadlineTimer deadline(kWaitMs);
    for (;;) {
        bool held = false;
        if (tryOnce(reason, &held)) return locked_ = true;
        if (!held) return false;
        if (deadline.hasExpired()) break;
        QThread::msleep(kPollMs);
    }
    *reason = QStringLiteral("another copy of Tarvolin is changing it; try again");
    return false;
}
