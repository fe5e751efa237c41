// The game the pass-through benchmark starts: it writes the moment it began to run to the
// file named by STAMP_FILE and ends.
#include <cstdio>
#include <cstdlib>

#include "monotonic_clock.h"

int main() {
    const long long now = monotonicNs();
    const char* path = std::getenv("STAMP_FILE");
    if (!path) return 1;
    std::FILE* f = std::fopen(path, "w");
    if (!f) return 1;
    std::fprintf(f, "%lld\n", now);
    return std::fclose(f) == 0 ? 0 : 1;
}
