#include "Volume/VolumeParallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

TEST(VolumeParallel, AFailingSliceReachesTheCallerAfterEveryThreadStopped) {
    std::atomic<int> running{0};
    const auto work = [&](int item, int) {
        ++running;
        if (item == 5) {
            --running;
            throw std::runtime_error("no memory for this slice");
        }
        --running;
    };
    EXPECT_THROW(VolumeParallel::For(200, work), std::runtime_error);
    EXPECT_EQ(running.load(), 0);
}

TEST(VolumeParallel, AFailingProgressReportStillJoinsTheWorkers) {
    std::atomic<int> running{0};
    const auto work = [&](int, int) {
        ++running;
        --running;
    };
    const auto done = [](int item) -> bool {
        if (item == 3)
            throw std::runtime_error("report failed");
        return true;
    };
    EXPECT_THROW(VolumeParallel::ForOrdered(100, work, done), std::runtime_error);
    EXPECT_EQ(running.load(), 0);
}

TEST(VolumeParallel, ReportsEverySliceInOrderUntilToldToStop) {
    std::vector<int> reported;
    const int count = VolumeParallel::ForOrdered(
        50, [](int, int) {}, [&](int item) {
            reported.push_back(item);
            return item < 9;
        });
    EXPECT_EQ(count, 10);
    ASSERT_EQ(reported.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(reported[static_cast<size_t>(i)], i);
}

TEST(VolumeParallel, ALimitOfOneRunsEveryItemOnOneWorkerAndZeroLiftsIt) {
    VolumeParallel::SetWorkerLimit(1);
    std::atomic<int> otherWorkers{0};
    VolumeParallel::For(64, [&](int, int worker) {
        if (worker != 0)
            ++otherWorkers;
    });
    EXPECT_EQ(VolumeParallel::WorkerCount(64), 1);
    EXPECT_EQ(otherWorkers.load(), 0);
    VolumeParallel::SetWorkerLimit(0);
    EXPECT_EQ(VolumeParallel::GetWorkerLimit(), 0);
    EXPECT_GE(VolumeParallel::WorkerCount(64), 1);
}
