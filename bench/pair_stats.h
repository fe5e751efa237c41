#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

// The figures of one program over the rounds of a benchmark.
struct Samples {
    std::vector<double> values;

    double min() const {
        return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
    }
    double median() const {
        if (values.empty()) return 0;
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
};

// One row: the program's figure against its floor's, as the ratio of the minimums and of the
// medians, and whether the medians' ratio meets the goal.
inline void printRow(const char* what, const char* unit, const Samples& program,
                     const Samples& floor, double goal) {
    const double rMin = floor.min() > 0 ? program.min() / floor.min() : 0;
    const double rMedian = floor.median() > 0 ? program.median() / floor.median() : 0;
    std::printf(
        "%-44s launcher min %9.2f median %9.2f %s | floor min %9.2f median %9.2f %s | ratio "
        "min %.2f median %.2f (goal <= %.2f: %s), %zu pairs\n",
        what, program.min(), program.median(), unit, floor.min(), floor.median(), unit, rMin,
        rMedian, goal, rMin <= goal && rMedian <= goal ? "met" : "NOT met", program.values.size());
    std::fflush(stdout);
}
