#pragma once

// The ratio a benchmark of ours reports beside its table row: the time of a number of runs of ours
// over the time of as many runs of the baseline, measured one after the other in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

inline double SecondsFor(const std::function<void()>& run, int times) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline void ReportRatio(benchmark::State& state, const std::function<void()>& ours,
                        const std::function<void()>& baseline, int times = 20) {
    const double a = SecondsFor(ours, times);
    const double b = SecondsFor(baseline, times);
    state.counters["ratio"] = b > 0 ? a / b : 0;
}
