#pragma once

#include <time.h>

#include <cstdint>

// The clock the benchmark and the programs it starts share: the moment of an exec in one
// process can be held against a moment written by another.
inline std::int64_t monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}
