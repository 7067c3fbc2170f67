#pragma once

// The ratio a benchmark of ours reports beside its table row: the time of a number of runs of ours
// over the time of as many runs of the baseline, measured one after the other in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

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

// Times ours and a baseline in alternating blocks of `block` calls each, the order swapped every
// block, so that both see the same load of a shared machine. Each block starts with one untimed call,
// so that neither side is timed in the cache state the other one left. The row's time is ours per call
// (register the benchmark with UseManualTime); its counters are the baseline's time per call in
// microseconds, the ratio of ours to the baseline, and the largest ratio allowed, so that a reader sees
// each figure against its limit. With repetitions, the medians of the counters are reported too.
template <class Ours, class Baseline>
void RunBesideBaseline(benchmark::State& state, Ours&& ours, Baseline&& baseline, double limit,
                       const char* ratioName, int block = 4, bool warmUp = true) {
    using Clock = std::chrono::steady_clock;
    const auto time = [block, warmUp](auto& run) {
        if (warmUp)
            run();
        const auto start = Clock::now();
        for (int i = 0; i < block; ++i)
            run();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double oursTotal = 0, baselineTotal = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double oursSeconds, baselineSeconds;
        if (oursFirst) {
            oursSeconds = time(ours);
            baselineSeconds = time(baseline);
        } else {
            baselineSeconds = time(baseline);
            oursSeconds = time(ours);
        }
        oursFirst = !oursFirst;
        oursTotal += oursSeconds;
        baselineTotal += baselineSeconds;
        state.SetIterationTime(oursSeconds / block);
    }
    const double calls = static_cast<double>(state.iterations()) * block;
    state.counters["base_us"] = calls > 0 ? baselineTotal / calls * 1e6 : 0;
    state.counters[ratioName] = baselineTotal > 0 ? oursTotal / baselineTotal : 0;
    state.counters["limit"] = limit;
}

// Copies `bytes` bytes (from a buffer of its own unless given) into a buffer of its own: the baseline
// of a row.
class Copier {
public:
    explicit Copier(int64_t bytes, const void* from = nullptr)
        : m_Own(from ? 0 : static_cast<size_t>(bytes), 1), m_To(static_cast<size_t>(bytes)),
          m_From(from ? from : m_Own.data()) {}
    void operator()() {
        std::memcpy(m_To.data(), m_From, m_To.size());
        benchmark::DoNotOptimize(m_To.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<unsigned char> m_Own, m_To;
    const void* m_From;
};
