// Started by windows_start_table: writes what it was started with into the file named by the
// environment variable TARVOLIN_REPORT, as UTF-16 texts each ended by a zero: its own file,
// its command line (GetCommandLineW), then the C runtime's argv, argv[0] first.
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
    wchar_t report[4 * MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"TARVOLIN_REPORT", report, 4 * MAX_PATH);
    if (length == 0 || length >= 4 * MAX_PATH) return 2;

    wchar_t self[4 * MAX_PATH];
    const DWORD selfLength = ::GetModuleFileNameW(nullptr, self, 4 * MAX_PATH);
    std::wstring text(self, selfLength);
    text.push_back(L'\0');
    text += ::GetCommandLineW();
    text.push_back(L'\0');
    for (int i = 0; i < argc; ++i) {
        text += argv[i];
        text.push_back(L'\0');
    }

    // Written beside the report and renamed, so the table never reads half a report.
    const std::wstring part = std::wstring(report) + L".part";
    const HANDLE file = ::CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 3;
    DWORD written = 0;
    const DWORD bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    const bool ok = ::WriteFile(file, text.data(), bytes, &written, nullptr) && written == bytes;
    ::CloseHandle(file);
    if (!ok || !::MoveFileExW(part.c_str(), report, MOVEFILE_REPLACE_EXISTING)) return 4;
    return 0;
}
