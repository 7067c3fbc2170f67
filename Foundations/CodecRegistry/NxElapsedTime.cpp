/*
 * Turns readings of the monotonic clock into one 64-bit nanosecond count, and the gap between two
 * readings into seconds.
 */
#include "CodecRegistry/NxElapsedTime.h"

#include <atomic>
#include <time.h>

namespace {
std::atomic<int64_t> g_Frequency{0};
}

uint64_t PerformanceCounterNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before the multiplication: 2 s and 5 ns give 2000000005.
    return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}

int64_t PerformanceCounterFrequency() {
    int64_t frequency = g_Frequency.load(std::memory_order_relaxed);
    if (frequency == 0) {
        // The counter's resolution is reported by clock_getres, but its unit is always the nanosecond.
        frequency = 1000000000;
        g_Frequency.store(frequency, std::memory_order_relaxed);
    }
    return frequency;
}

float ElapsedSeconds(uint64_t start) {
    const uint64_t now = PerformanceCounterNow();
    const int64_t frequency = PerformanceCounterFrequency();
    const uint64_t ticks = now - start;
    // Divided as doubles and narrowed last, so 1500000000 ticks give 1.5f.
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(uint64_t(frequency)));
}
