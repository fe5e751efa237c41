// Starting a game on Windows: the command line goes to CreateProcess as it was built, so the
// game reads it exactly as it always has. The program itself is found by windows_process.h,
// which looks in the game's folder before anywhere else.

// Our header comes first: <windows.h> defines MessageBox as a macro, which must not rename
// the host's member of that name.
#include <direct.h>

#include <string>

#include "platform/process.h"
#include "platform/win32_api.h"
#include "platform/windows_process.h"

namespace {

QString lastErrorReason() { return QString::fromStdWString(systemMessage(::GetLastError())); }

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

// The game is not watched here: its error output and end stay its own.
bool startProgram(const QString& commandLine, WindowStyle style, QString* reason,
                  const GameWatch*) {
    if (commandLine.trimmed().isEmpty()) {
        *reason = QStringLiteral("no program given");
        return false;
    }
    std::wstring why;
    if (startWindowsProgram(commandLine.toStdWString(), style == WindowStyle::MaximizedFocus, &why))
        return true;
    *reason = QString::fromStdWString(why);
    return false;
}
