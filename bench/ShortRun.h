#pragma once

// How long and on how much a benchmark program runs. A full run times each benchmark as its
// registration says. The short run (ORVANE_BENCH_SHORT=1), which the tests make of every program, runs
// each benchmark once: one iteration, no repetitions and none of the benchmark's own minimum time, on
// its fixtures as a full run makes them (smaller only through the size settings below), so that a
// program that cannot end fails its test by its time-out instead of holding up the test command. Every
// registration ends in ->Apply(ShortRun); the programs' main (BenchMain.cpp) fails a short run in which
// a benchmark ran more than one iteration or reported an error.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

inline bool IsShortRun() {
    const char* text = std::getenv("ORVANE_BENCH_SHORT");
    return text != nullptr && *text != '\0' && std::strcmp(text, "0") != 0;
}

// The last step of a registration: in a short run, one iteration and no repetitions. A minimum time is
// given only outside a short run (the benchmark library takes no iteration count beside one).
inline void ShortRun(benchmark::internal::Benchmark* benchmark) {
    if (IsShortRun())
        benchmark->Iterations(1)->Repetitions(1);
}

// A size of a benchmark's fixture that the environment may set: the number the variable holds when it
// is one above zero, else `standard`.
inline int SizeSetting(const char* variable, int standard) {
    const char* text = std::getenv(variable);
    const int given = text != nullptr ? std::atoi(text) : 0;
    return given > 0 ? given : standard;
}

// The slices of the CT series a benchmark writes: ORVANE_BENCH_SLICES, 400 by default.
inline int SeriesSlices() {
    return SizeSetting("ORVANE_BENCH_SLICES", 400);
}
