// Starting a game on Windows: the command line goes to CreateProcess as it was built, so the
// game reads it exactly as it always has. A bare program name is searched by CreateProcess's
// own order (the launcher's folder, then the current one, the system folders and PATH).

// Our header comes first: <windows.h> defines MessageBox as a macro, which must not rename
// the host's member of that name.
#include "platform/process.h"

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <direct.h>
#include <windows.h>

#include <string>

namespace {

QString lastErrorReason() { return qt_error_string(static_cast<int>(::GetLastError())); }

}  // namespace

bool changeDrive(const QString& drive, QString* reason) {
    if (drive.isEmpty()) return true;
    const char16_t letter = drive.front().toUpper().unicode();
    if (letter >= u'A' && letter <= u'Z' && ::_chdrive(letter - u'A' + 1) == 0) return true;
    *reason = QStringLiteral("no such drive: %1").arg(drive.front());
    return false;
}

bool changeFolder(const QString& folder, QString* reason) {
    if (folder.isEmpty()) {
        *reason = QStringLiteral("no folder given");
        return false;
    }
    if (::SetCurrentDirectoryW(reinterpret_cast<LPCWSTR>(folder.utf16()))) return true;
    *reason = lastErrorReason();
    return false;
}

bool startProgram(const QString& commandLine, WindowStyle style, QString* reason) {
    if (commandLine.trimmed().isEmpty()) {
        *reason = QStringLiteral("no program given");
        return false;
    }
    // CreateProcessW may write into the command line, so it gets its own copy.
    std::wstring line = commandLine.toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = style == WindowStyle::MaximizedFocus ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        *reason = lastErrorReason();
        return false;
    }
    // The game runs on its own; we keep no handle to it.
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}
