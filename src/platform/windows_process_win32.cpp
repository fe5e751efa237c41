/*
 * Finds the program a command line names and starts it. candidates() lists the names the line
 * could mean, resolve() turns each into a full path or nothing, and findProgram() takes the first
 * that is a file. startWindowsProgram() then hands CreateProcessW that path apart from the command
 * line, so Windows makes no search of its own.
 */
#include <vector>

#include "platform/win32_api.h"
#include "platform/windows_process.h"

namespace {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

bool hasFolder(const std::wstring& name) {
    return name.find_first_of(L"\\/:") != std::wstring::npos;
}

// A dot counts only in the last part of the path: "v1.2\game" has no extension, "v1.2\game.exe"
// has one.
bool hasExtension(const std::wstring& name) {
    const size_t dot = name.rfind(L'.');
    return dot != std::wstring::npos && name.find_first_of(L"\\/", dot) == std::wstring::npos;
}

bool isFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring fullPath(const std::wstring& path) {
    // The first call gives the size with the closing zero, the second the length without it. A
    // length not below the size means the path grew in between, as when the current folder
    // changes, and counts as not found.
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return {};
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return {};
    full.resize(length);
    return full;
}

std::wstring environmentValue(const wchar_t* name) {
    const DWORD size = ::GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    value.resize(::GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

std::wstring onPath(const std::wstring& name) {
    const std::wstring path = environmentValue(L"PATH");
    if (path.empty()) return {};
    wchar_t found[MAX_PATH * 4];
    // Given an explicit path list, SearchPathW looks in those folders alone. It can also hit a
    // folder of that name, hence the isFile check.
    const DWORD length =
        ::SearchPathW(path.c_str(), name.c_str(), nullptr, MAX_PATH * 4, found, nullptr);
    if (length == 0 || length >= MAX_PATH * 4 || !isFile(found)) return {};
    return std::wstring(found, length);
}

// One candidate name: with a folder it stands relative to the current folder; without one the
// current folder comes first, then PATH.
std::wstring resolve(std::wstring name) {
    if (name.empty()) return {};
    // The ending is added before any lookup, so "game" finds game.exe but not a file called just
    // "game".
    if (!hasExtension(name)) name += L".exe";
    if (isFile(name)) return fullPath(name);
    return hasFolder(name) ? std::wstring() : onPath(name);
}

std::vector<std::wstring> candidates(const std::wstring& commandLine) {
    size_t i = 0;
    while (i < commandLine.size() && isBlank(commandLine[i])) ++i;
    if (i < commandLine.size() && commandLine[i] == L'"') {
        const size_t close = commandLine.find(L'"', i + 1);
        // Without a closing quote, the name is the whole rest of the line.
        return {commandLine.substr(i + 1, close == std::wstring::npos ? close : close - i - 1)};
    }
    std::vector<std::wstring> names;
    // For "my game -x" the names are "my", "my game" and "my game -x". The end may equal the size,
    // so that the last word is included, and a run of several blanks adds no name twice.
    for (size_t end = i; end <= commandLine.size(); ++end)
        if ((end == commandLine.size() || isBlank(commandLine[end])) && end > i &&
            !isBlank(commandLine[end - 1]))
            names.push_back(commandLine.substr(i, end - i));
    return names;
}

}  // namespace

std::wstring systemMessage(unsigned long code) {
    wchar_t text[1024];
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, code, 0, text, 1024, nullptr);
    // System messages usually end in a line break, which would spoil the text they are put into.
    while (length > 0 &&
           (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    if (length == 0) return L"error " + std::to_wstring(code);
    return std::wstring(text, length);
}

std::wstring findProgram(const std::wstring& commandLine) {
    for (const std::wstring& name : candidates(commandLine)) {
        std::wstring program = resolve(name);
        if (!program.empty()) return program;
    }
    return {};
}

bool startWindowsProgram(const std::wstring& commandLine, bool maximized, std::wstring* reason) {
    const std::wstring program = findProgram(commandLine);
    if (program.empty()) {
        *reason = systemMessage(ERROR_FILE_NOT_FOUND);
        return false;
    }
    // CreateProcessW may write into the command line, so it gets its own copy.
    std::wstring line = commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag Windows ignores wShowWindow.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    // No handles are inherited, and the null folder means the program starts in the launcher's
    // current folder, so that must be set before this call.
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process)) {
        *reason = systemMessage(::GetLastError());
        return false;
    }
    // The program runs on its own; we keep no handle to it.
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}
