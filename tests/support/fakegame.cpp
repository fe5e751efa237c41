// A stand-in for a game: appends one record to the file named by FAKEGAME_LOG and exits.
// The record is the program's own path, its current folder and each argument, one per line,
// closed by a line "end". When FAKEGAME_HOLD names a file, it then stays running until that
// file exists and appends "released" (or "gave up" after twenty seconds), so a test can tell
// whether its starter waited for it.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* log = std::getenv("FAKEGAME_LOG");
    if (!log) return 2;
    char self[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n < 0) n = 0;
    self[n] = '\0';
    char cwd[PATH_MAX] = {};
    if (!getcwd(cwd, sizeof cwd)) cwd[0] = '\0';

    std::FILE* out = std::fopen(log, "a");
    if (!out) return 3;
    std::fprintf(out, "program=%s\ncwd=%s\n", self, cwd);
    for (int i = 1; i < argc; ++i) std::fprintf(out, "arg=%s\n", argv[i]);
    std::fprintf(out, "end\n");
    std::fclose(out);

    const char* hold = std::getenv("FAKEGAME_HOLD");
    if (!hold) return 0;
    bool released = false;
    for (int i = 0; i < 1000 && !released; ++i) {
        released = access(hold, F_OK) == 0;
        if (!released) usleep(20000);
    }
    out = std::fopen(log, "a");
    if (!out) return 3;
    std::fprintf(out, "%s\n", released ? "released" : "gave up");
    std::fclose(out);
    return 0;
}
