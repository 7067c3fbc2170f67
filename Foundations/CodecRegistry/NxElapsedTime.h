#pragma once

#include <cstdint>

// A monotonic tick counter for stopwatches: readings are nanosecond ticks of CLOCK_MONOTONIC, so they
// never jump with the wall clock.

// The current reading.
uint64_t PerformanceCounterNow();
// Ticks per second; asked of the system once and kept.
int64_t PerformanceCounterFrequency();
// Seconds from `start` to now. The subtraction is unsigned: a start later than now wraps around to a
// very large count rather than a negative one.
float ElapsedSeconds(uint64_t start);
