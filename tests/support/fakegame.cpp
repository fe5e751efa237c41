// A stand-in for a game: appends one record to the file named by FAKEGAME_LOG and exits.
// The record is the program's own path, its current folder and each argument, one per line,
// closed by a line "end", in UTF-8. When FAKEGAME_HOLD names a file, it then stays running
// until that file exists and appends "released" (or "gave up" after twenty seconds), so a test
// can tell whether its starter waited for it. At its end it writes FAKEGAME_STDERR (when set)
// to its error output and exits with the status FAKEGAME_EXIT (0 when unset), or, with
// FAKEGAME_SIGNAL, ends by that signal: a game that fails.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <climits>
#endif

namespace {

struct Start {
    std::string self, cwd;
    std::vector<std::string> args;
};

bool exists(const char* path) {
#ifdef _WIN32
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
#else
    return access(path, F_OK) == 0;
#endif
}

void pause20ms() {
#ifdef _WIN32
    ::Sleep(20);
#else
    usleep(20000);
#endif
}

int failAsAsked() {
    if (const char* text = std::getenv("FAKEGAME_STDERR")) {
        std::fputs(text, stderr);
        std::fflush(stderr);
    }
    if (const char* signal = std::getenv("FAKEGAME_SIGNAL")) std::raise(std::atoi(signal));
    const char* status = std::getenv("FAKEGAME_EXIT");
    return status ? std::atoi(status) : 0;
}

int record(const Start& start) {
    const char* log = std::getenv("FAKEGAME_LOG");
    if (!log) return 2;
    std::FILE* out = std::fopen(log, "a");
    if (!out) return 3;
    std::fprintf(out, "program=%s\ncwd=%s\n", start.self.c_str(), start.cwd.c_str());
    for (const std::string& a : start.args) std::fprintf(out, "arg=%s\n", a.c_str());
    std::fprintf(out, "end\n");
    std::fclose(out);

    const char* hold = std::getenv("FAKEGAME_HOLD");
    if (!hold) return failAsAsked();
    bool released = false;
    for (int i = 0; i < 1000 && !released; ++i) {
        released = exists(hold);
        if (!released) pause20ms();
    }
    out = std::fopen(log, "a");
    if (!out) return 3;
    std::fprintf(out, "%s\n", released ? "released" : "gave up");
    std::fclose(out);
    return failAsAsked();
}

}  // namespace

#ifdef _WIN32
// The arguments as the C runtime reads the wide command line, written as UTF-8 like the rest.
namespace {
std::string utf8(const wchar_t* text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size_t(size) : 1, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    Start start;
    wchar_t path[32768];
    const DWORD n = ::GetModuleFileNameW(nullptr, path, 32768);
    start.self = utf8(n > 0 && n < 32768 ? path : L"");
    const DWORD c = ::GetCurrentDirectoryW(32768, path);
    start.cwd = utf8(c > 0 && c < 32768 ? path : L"");
    for (int i = 1; i < argc; ++i) start.args.push_back(utf8(argv[i]));
    return record(start);
}
#else
int main(int argc, char** argv) {
    Start start;
    char self[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n < 0) n = 0;
    self[n] = '\0';
    start.self = self;
    char cwd[PATH_MAX] = {};
    if (getcwd(cwd, sizeof cwd)) start.cwd = cwd;
    for (int i = 1; i < argc; ++i) start.args.push_back(argv[i]);
    return record(start);
}
#endif
