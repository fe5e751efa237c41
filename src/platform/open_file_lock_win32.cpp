#include <io.h>
#include <windows.h>

#include "platform/open_file_lock.h"

namespace {
// Windows locks are binding on the bytes they cover, so the lock covers one byte far past
// any end the file will have: readers of the records are never refused.
constexpr DWORD kLockOffsetHigh = 0x7fffffff;

HANDLE handleOf(QFile& file) { return reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())); }

OVERLAPPED lockPlace() {
    OVERLAPPED place = {};
    place.OffsetHigh = kLockOffsetHigh;
    return place;
}
}  // namespace

bool OpenFileLock::tryOnce(QString* reason, bool* held) {
    OVERLAPPED place = lockPlace();
    if (LockFileEx(handleOf(file_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &place))
        return true;
    const DWORD error = GetLastError();
    *held = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
    *reason = QStringLiteral("the file can not be locked (error %1)").arg(error);
    return false;
}

void OpenFileLock::release() {
    OVERLAPPED place = lockPlace();
    UnlockFileEx(handleOf(file_), 0, 1, 0, &place);
}
