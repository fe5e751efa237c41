// The Windows process table, run under Wine by scripts/windows_check. It starts
// windows_report_arguments.exe through the launcher's own Windows start code
// (windows_process.h) with command lines quoted by the launcher's rules
// (command_line_rules.h), and compares what the started program reports: its command line
// (GetCommandLineW), the arguments the C runtime gave it, and which file was started. Every
// failing case is printed; the exit status is 1 when any failed.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/command_line_rules.h"
#include "platform/windows_process.h"

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring wide(const std::u16string& text) { return {text.begin(), text.end()}; }
std::u16string utf16(const std::wstring& text) { return {text.begin(), text.end()}; }

void print(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                          nullptr);
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), DWORD(bytes.size()), &written,
                nullptr);
}

// Arguments shown one by one in brackets, so blanks, tabs and empty ones can be seen.
std::wstring shown(const std::vector<std::wstring>& arguments) {
    std::wstring text;
    for (const std::wstring& a : arguments) text += L"[" + a + L"]";
    return text.empty() ? L"(none)" : text;
}

struct Report {
    std::wstring program;
    std::wstring commandLine;
    std::vector<std::wstring> argv;
};

struct Table {
    std::wstring work;    // a fresh folder for this run
    std::wstring report;  // where the started program writes its report
    int cases = 0;
    int failed = 0;

    void check(bool ok, const std::wstring& what, const std::wstring& detail) {
        ++cases;
        if (ok) return;
        ++failed;
        print(L"FAIL " + what + L"\n     " + detail + L"\n");
    }
};

std::wstring folderOf(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

std::wstring ownFile() {
    wchar_t path[4 * MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, 4 * MAX_PATH);
    return std::wstring(path, length);
}

bool readReport(const std::wstring& path, Report* report) {
    // The program runs on its own; its report appears when it is done.
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int waited = 0; waited < 15000 && file == INVALID_HANDLE_VALUE; waited += 20) {
        file = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) ::Sleep(20);
    }
    if (file == INVALID_HANDLE_VALUE) return false;
    std::wstring text(::GetFileSize(file, nullptr) / sizeof(wchar_t), L'\0');
    DWORD read = 0;
    ::ReadFile(file, text.data(), DWORD(text.size() * sizeof(wchar_t)), &read, nullptr);
    ::CloseHandle(file);
    ::DeleteFileW(path.c_str());
    std::vector<std::wstring> parts;
    for (size_t start = 0, end; (end = text.find(L'\0', start)) != std::wstring::npos;
         start = end + 1)
        parts.push_back(text.substr(start, end - start));
    if (parts.size() < 3) return false;
    report->program = parts[0];
    report->commandLine = parts[1];
    report->argv.assign(parts.begin() + 2, parts.end());
    return true;
}

// Starts the command line and reads what the started program reports.
bool start(Table& table, const std::wstring& what, const std::wstring& line, Report* report) {
    std::wstring reason;
    if (!startWindowsProgram(line, false, &reason)) {
        table.check(false, what, L"not started: " + reason + L"\n     line: " + line);
        return false;
    }
    if (!readReport(table.report, report)) {
        table.check(false, what, L"no report from " + line);
        return false;
    }
    return true;
}

std::vector<std::wstring> after(const std::vector<std::wstring>& argv) {
    return argv.empty() ? argv : std::vector<std::wstring>(argv.begin() + 1, argv.end());
}

std::vector<std::wstring> launcherReads(const std::wstring& commandLine) {
    std::vector<std::wstring> arguments;
    for (const std::u16string& a :
         command_line_rules::split(command_line_rules::afterProgramName(utf16(commandLine))))
        arguments.push_back(wide(a));
    return arguments;
}

struct ArgumentCase {
    const wchar_t* what;
    std::vector<std::u16string> arguments;
};

// Each list of arguments, quoted and joined by the launcher's rules, must reach the started
// program unchanged: as its command line, as the C runtime's argv, and as the launcher reads
// its own arguments on Windows.
void argumentCases(Table& table, const std::wstring& program) {
    const std::vector<ArgumentCase> cases = {
        {L"plain words", {u"-file", u"e1.wad", u"-warp", u"1"}},
        {L"blanks", {u"my level.wad", u"two  blanks"}},
        {L"tabs", {u"tab\there", u"\t"}},
        {L"empty arguments", {u"", u"-x", u""}},
        {L"only blanks", {u"   "}},
        {L"quotes", {u"say \"hi\"", u"\"", u"\"\"", u"a\"b"}},
        {L"backslashes before quotes", {u"a\\\"b", u"a\\\\\"b", u"\\\"", u"x \\\\\" y"}},
        {L"backslashes elsewhere", {u"C:\\DOOM2\\DOOM2.WAD", u"\\\\server\\share\\e1.wad", u"a\\"}},
        {L"trailing backslashes in quoted paths",
         {u"C:\\My Games\\", u"C:\\My Games\\\\", u"D:\\a b\\c\\"}},
        {L"C:\\Program Files\\", {u"C:\\Program Files\\", u"C:\\Program Files\\Doom\\doom.exe"}},
        {L"Cyrillic", {u"уровень.wad", u"мой уровень.wad"}},
        {L"CJK", {u"関数.wad", u"レベル 一.wad"}},
        {L"beyond the BMP", {u"\U0001F47E.wad", u"a \U00020000 b"}},
        {L"no arguments", {}},
    };
    for (const ArgumentCase& c : cases) {
        std::wstring line = wide(command_line_rules::quote(utf16(program)));
        if (!c.arguments.empty()) line += L" " + wide(command_line_rules::join(c.arguments));
        Report report;
        if (!start(table, c.what, line, &report)) continue;
        std::vector<std::wstring> expected;
        for (const std::u16string& a : c.arguments) expected.push_back(wide(a));
        table.check(report.commandLine == line, std::wstring(c.what) + L": command line",
                    L"sent " + line + L"\n     got  " + report.commandLine);
        table.check(after(report.argv) == expected, std::wstring(c.what) + L": C runtime argv",
                    L"wanted " + shown(expected) + L"\n     got    " + shown(after(report.argv)));
        table.check(launcherReads(report.commandLine) == expected,
                    std::wstring(c.what) + L": the launcher's own reading",
                    L"wanted " + shown(expected) + L"\n     got    " +
                        shown(launcherReads(report.commandLine)));
    }
}

bool copyProgram(const std::wstring& from, const std::wstring& to) {
    return ::CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}

void expectStarted(Table& table, const std::wstring& what, const std::wstring& line,
                   const std::wstring& file, const std::vector<std::wstring>& arguments) {
    Report report;
    if (!start(table, what, line, &report)) return;
    table.check(
        ::lstrcmpiW(report.program.c_str(), file.c_str()) == 0 && after(report.argv) == arguments,
        what,
        L"wanted " + file + L" " + shown(arguments) + L"\n     got    " + report.program + L" " +
            shown(after(report.argv)));
}

// Which file a command line starts: the game's folder (the current one) before the
// launcher's, then PATH; an unquoted path with blanks found at the right blank.
void programCases(Table& table, const std::wstring& reporter) {
    const std::wstring game = table.work + L"\\game";
    const std::wstring onPath = table.work + L"\\on path";
    const std::wstring besideLauncher = folderOf(ownFile()) + L"\\commit.exe";
    ::CreateDirectoryW(game.c_str(), nullptr);
    ::CreateDirectoryW(onPath.c_str(), nullptr);
    if (!copyProgram(reporter, besideLauncher) || !copyProgram(reporter, game + L"\\commit.exe") ||
        !copyProgram(reporter, onPath + L"\\pathgame.exe")) {
        table.check(false, L"program cases", L"can not copy " + reporter);
        return;
    }
    ::SetCurrentDirectoryW(game.c_str());
    expectStarted(table, L"the current folder before the launcher's folder", L"commit -x",
                  game + L"\\commit.exe", {L"-x"});
    expectStarted(table, L"a name with its extension", L"commit.exe", game + L"\\commit.exe", {});

    std::wstring path(32767, L'\0');
    path.resize(::GetEnvironmentVariableW(L"PATH", path.data(), DWORD(path.size())));
    ::SetEnvironmentVariableW(L"PATH", (onPath + L";" + path).c_str());
    expectStarted(table, L"a name on PATH", L"pathgame -nomonsters", onPath + L"\\pathgame.exe",
                  {L"-nomonsters"});
    ::SetEnvironmentVariableW(L"PATH", path.c_str());

    // The game gets the line as typed: the C runtime reads the rest of the path as the first
    // argument, as it does for every Windows program started that way.
    expectStarted(table, L"an unquoted path with blanks", reporter + L" -warp 1", reporter,
                  {L"Folder\\report.exe", L"-warp", L"1"});
    ::DeleteFileW(besideLauncher.c_str());
}

// A start that fails says why in the system's own words.
void failureCases(Table& table) {
    struct Failure {
        const wchar_t* what;
        std::wstring line;
        DWORD error;
    };
    const std::wstring notAProgram = table.work + L"\\game\\notaprogram.exe";
    const HANDLE file = ::CreateFileW(notAProgram.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, "just text\r\n", 11, &written, nullptr);
    ::CloseHandle(file);
    const std::vector<Failure> failures = {
        {L"a missing program", L"nosuchgame -x", ERROR_FILE_NOT_FOUND},
        {L"a missing program in a quoted path", L"\"C:\\no such folder\\game.exe\" -x",
         ERROR_FILE_NOT_FOUND},
        {L"a file that is no program", L"notaprogram -x", ERROR_BAD_EXE_FORMAT},
    };
    for (const Failure& f : failures) {
        std::wstring reason;
        const bool started = startWindowsProgram(f.line, false, &reason);
        const std::wstring wanted = systemMessage(f.error);
        table.check(!started && reason == wanted && wanted.find(L"error ") != 0, f.what,
                    L"wanted the message \"" + wanted + L"\"\n     got " +
                        (started ? L"a started program" : L"\"" + reason + L"\""));
    }
    ::DeleteFileW(notAProgram.c_str());
}

std::string resourceText(const wchar_t* type) {
    const HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(1), type);
    if (!found) return {};
    const HGLOBAL loaded = ::LoadResource(nullptr, found);
    const char* bytes = static_cast<const char*>(::LockResource(loaded));
    return bytes ? std::string(bytes, ::SizeofResource(nullptr, found)) : std::string();
}

// The program's resources, built into this file as into the launcher's.
void resourceCases(Table& table) {
    const std::string manifest = resourceText(MAKEINTRESOURCEW(24));  // RT_MANIFEST
    for (const char* setting :
         {"PerMonitorV2", "longPathAware", "Microsoft.Windows.Common-Controls", "asInvoker"})
        table.check(manifest.find(setting) != std::string::npos, L"manifest",
                    L"no " + std::wstring(setting, setting + strlen(setting)) + L" in it");
    table.check(!resourceText(MAKEINTRESOURCEW(14)).empty(), L"icon", L"no icon group 1");
    table.check(!resourceText(MAKEINTRESOURCEW(16)).empty(), L"version information",
                L"no version resource");
}

}  // namespace

int wmain() {
    Table table;
    wchar_t temp[MAX_PATH + 1];
    ::GetTempPathW(MAX_PATH + 1, temp);
    table.work =
        std::wstring(temp) + L"tarvolin-start-table-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(table.work.c_str(), nullptr);
    table.report = table.work + L"\\report.bin";
    ::SetEnvironmentVariableW(L"TARVOLIN_REPORT", table.report.c_str());

    // The reporter goes into a folder with a blank in its name.
    const std::wstring folder = table.work + L"\\Game Folder";
    const std::wstring reporter = folder + L"\\report.exe";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    if (!copyProgram(folderOf(ownFile()) + L"\\windows_report_arguments.exe", reporter)) {
        print(L"FAIL can not copy windows_report_arguments.exe beside " + ownFile() + L"\n");
        return 1;
    }

    argumentCases(table, reporter);
    programCases(table, reporter);
    failureCases(table);
    resourceCases(table);

    ::SetCurrentDirectoryW(temp);
    for (const std::wstring& f :
         {reporter, table.work + L"\\game\\commit.exe", table.work + L"\\on path\\pathgame.exe"})
        ::DeleteFileW(f.c_str());
    for (const std::wstring& d :
         {folder, table.work + L"\\game", table.work + L"\\on path", table.work})
        ::RemoveDirectoryW(d.c_str());

    print(L"Windows process table: " + std::to_wstring(table.cases - table.failed) + L" of " +
          std::to_wstring(table.cases) + L" checks passed\n");
    return table.failed == 0 ? 0 : 1;
}
