// The gate of a volume's last frames: over the last frames, as many as the workers, the frames of that
// tail decoding at once go down from all the workers to half of them; frames before the tail pass.
#include "VolumeLoading/FrameTailGate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

TEST(FrameTailGate, TheTailsFramesDecodingAtOnceGoDownFromAllWorkersToHalf) {
    const struct {
        int items, workers;
        int firstInTail;
        std::vector<std::pair<int, int>> most; // item, most at its start
    } cases[] = {
        {400, 32, 368, {{368, 32}, {369, 31}, {383, 24}, {384, 24}, {398, 17}, {399, 16}}},
        {10, 10, 0, {{0, 10}, {9, 5}}},
        {5, 1, 4, {{4, 1}}},
        {7, 3, 4, {{4, 3}, {5, 2}, {6, 1}}},
    };
    for (const auto& c : cases) {
        const FrameTailGate gate(c.items, c.workers);
        SCOPED_TRACE(std::to_string(c.items) + " items on " + std::to_string(c.workers) + " workers");
        EXPECT_FALSE(gate.InTail(c.firstInTail - 1));
        EXPECT_TRUE(gate.InTail(c.firstInTail));
        EXPECT_TRUE(gate.InTail(c.items - 1));
        for (const auto& [item, most] : c.most)
            EXPECT_EQ(gate.MostFor(item), most) << "item " << item;
        // Never more than all, never fewer than half, never more for a later frame.
        for (int item = c.firstInTail; item < c.items; ++item) {
            EXPECT_LE(gate.MostFor(item), c.workers);
            EXPECT_GE(gate.MostFor(item), std::max(1, c.workers / 2));
            if (item > c.firstInTail) {
                EXPECT_LE(gate.MostFor(item), gate.MostFor(item - 1));
            }
        }
    }
}

TEST(FrameTailGate, AFrameWaitsWhileAsManyOfTheTailDecodeAsItAllowsAndGoesWhenOneLeaves) {
    FrameTailGate gate(40, 8);
    // The last frame allows four at once.
    ASSERT_EQ(gate.MostFor(39), 4);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(gate.TryEnter(32 + i));
    EXPECT_FALSE(gate.TryEnter(39));
    // An earlier frame of the tail allows more.
    EXPECT_TRUE(gate.TryEnter(33));
    gate.Leave();
    gate.Leave();
    EXPECT_TRUE(gate.TryEnter(39));
    EXPECT_FALSE(gate.TryEnter(39));
    // A frame that may not decode yet waits in Enter, and goes as soon as one of the others leaves.
    std::atomic<bool> entered{false};
    std::thread waiter([&] {
        gate.Enter(39);
        entered = true;
        gate.Leave();
    });
    bool waits = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!waits && !entered && std::chrono::steady_clock::now() < end) {
        waits = gate.Waiting() == 1;
        if (!waits)
            std::this_thread::yield();
    }
    EXPECT_TRUE(waits) << "the frame did not wait for its turn";
    EXPECT_FALSE(entered);
    gate.Leave();
    waiter.join();
    EXPECT_TRUE(entered);
    EXPECT_EQ(gate.Waiting(), 0);
    for (int i = 0; i < 3; ++i)
        gate.Leave();
    EXPECT_TRUE(gate.TryEnter(39));
}

// Workers taking frames in order, the tail's through the gate: every frame is decoded, and no more of
// the tail decode at once than the most that the frames decoding allow (a frame admitted for an earlier
// place in the tail allows more than the one after it, and may reach the gate later).
TEST(FrameTailGate, WorkersThroughTheGateDecodeEveryFrameWithinItsBound) {
    constexpr int Items = 300, Workers = 8;
    FrameTailGate gate(Items, Workers);
    std::atomic<int> next{0}, decoded{0};
    std::mutex mutex;
    std::multiset<int> bounds; // of the tail's frames decoding
    int overBound = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < Workers; ++w)
        workers.emplace_back([&] {
            for (int item; (item = next.fetch_add(1)) < Items;) {
                const bool tail = gate.InTail(item);
                std::multiset<int>::iterator mine;
                if (tail) {
                    gate.Enter(item);
                    std::lock_guard<std::mutex> lock(mutex);
                    mine = bounds.insert(gate.MostFor(item));
                    if (int(bounds.size()) > *bounds.rbegin())
                        ++overBound;
                }
                for (int spin = 0; spin < 1000; ++spin)
                    std::this_thread::yield();
                ++decoded;
                if (tail) {
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        bounds.erase(mine);
                    }
                    gate.Leave();
                }
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(decoded.load(), Items);
    EXPECT_EQ(overBound, 0);
}
