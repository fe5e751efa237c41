#include "platform/held_lock.h"
#include "platform/win32_api.h"

// Windows has no lock that outlives its process, but an open that shares nothing keeps every
// other open of the file out for as long as any handle to it is open, the inherited ones
// included: that is the lock here.
std::unique_ptr<HeldLock> HeldLock::take(const QString& path, bool* busy, std::error_code* error) {
    *busy = false;
    const HANDLE file =
        CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        return std::unique_ptr<HeldLock>(new HeldLock(reinterpret_cast<std::intptr_t>(file)));
    const DWORD code = GetLastError();
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION)
        *busy = true;
    else
        *error = std::error_code(int(code), std::system_category());
    return nullptr;
}

HeldLock::~HeldLock() { CloseHandle(reinterpret_cast<HANDLE>(handle_)); }

InheritedHandles::InheritedHandles(std::vector<std::intptr_t> handles)
    : handles_(std::move(handles)) {
    for (std::intptr_t h : handles_)
        SetHandleInformation(reinterpret_cast<HANDLE>(h), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
}

InheritedHandles::~InheritedHandles() {
    for (std::intptr_t h : handles_)
        SetHandleInformation(reinterpret_cast<HANDLE>(h), HANDLE_FLAG_INHERIT, 0);
}
