/*
 * Flushes a file and replaces one path by another through the Windows API, with the system's
 * message as the reason on failure.
 */
#include <io.h>
#include <windows.h>

#include <QDir>

#include "platform/file_sync.h"

namespace {
// Must run right after the failed call, before another API call can change the thread's last
// error. The system allocates the text, hence the LocalFree.
QString lastError() {
    wchar_t* text = nullptr;
    FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString out = text ? QString::fromWCharArray(text).trimmed() : QString();
    LocalFree(text);
    return out;
}
}  // namespace

bool syncToDisk(QFile& file, QString* reason) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (FlushFileBuffers(handle)) return true;
    *reason = lastError();
    return false;
}

bool renameOver(const QString& from, const QString& to, QString* reason) {
    const QString source = QDir::toNativeSeparators(from), target = QDir::toNativeSeparators(to);
    // Write-through makes the call return after the move has reached the disk.
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(source.utf16()),
                    reinterpret_cast<const wchar_t*>(target.utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *reason = lastError();
    return false;
}
