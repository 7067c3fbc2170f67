/*
 * Checks the tick unit, that readings do not decrease, and the seconds computed for past, present
 * and future starts.
 */
#include "CodecRegistry/NxElapsedTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(ElapsedTime, CountsNanosecondTicksThatNeverGoBack) {
    EXPECT_EQ(PerformanceCounterFrequency(), 1000000000);
    // Repeated to take the path where the frequency is already stored.
    EXPECT_EQ(PerformanceCounterFrequency(), 1000000000);
    const uint64_t first = PerformanceCounterNow();
    const uint64_t second = PerformanceCounterNow();
    EXPECT_GE(second, first);
}

TEST(ElapsedTime, MeasuresASleepAndAFreshReadingAsAlmostNothing) {
    const uint64_t start = PerformanceCounterNow();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const float seconds = ElapsedSeconds(start);
    // Slightly under the 20 ms slept; the upper bound is loose for busy machines.
    EXPECT_GE(seconds, 0.019f);
    EXPECT_LT(seconds, 5.0f);

    const float now = ElapsedSeconds(PerformanceCounterNow());
    EXPECT_GE(now, 0.0f);
    EXPECT_LT(now, 0.1f);
}

TEST(ElapsedTime, AStartInTheFutureWrapsToAHugeCountInsteadOfANegativeOne) {
    const uint64_t future = PerformanceCounterNow() + 1000000000ull;
    // About 2^64 ns, roughly 1.8e10 seconds.
    EXPECT_GT(ElapsedSeconds(future), 1.0e9f);
}
