/*
 * Checks the loops of VolumeParallel: which thread works as which worker, in what order items are
 * handed over, and how a loop ends when it is stopped or when a callback throws. Work callbacks
 * run on several threads at once, so they record into atomics or under a mutex, and the tests
 * judge the totals after the loop has returned. Several tests make the work uneven in length, so
 * that wrong ordering has a chance to show. The worker limit outlasts a single loop, so tests that
 * change it set it back to 0.
 */
#include "Volume/VolumeParallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Threads that ever worked in a loop, each counted once however often it comes back.
std::atomic<int> g_ThreadsSeen{0};

// Counts the calling thread the first time it gets here. The thread_local object is constructed
// once per thread, so a pool thread that returns adds nothing, while a newly started thread adds
// one.
void NoteThread() {
    struct Seen {
        Seen() { ++g_ThreadsSeen; }
    };
    thread_local Seen seen;
    (void)seen;
}

// Some work whose length differs from item to item, so that items finish out of order.
int Spin(int item) {
    // volatile keeps the compiler from removing the loop, whose result the callers ignore.
    volatile int sink = 0;
    // Item 0 does no rounds, item 1 does 2919 and item 2 does 838, so a later item often ends
    // before an earlier one.
    for (int i = 0; i < (item * 7919) % 5000; ++i)
        sink = sink + i;
    return sink;
}

// A bounded look-ahead as the volume reader keeps it: an item's work waits until the hand-over is at
// most `window` items behind it.
class HandOverWindow {
public:
    explicit HandOverWindow(int window) : m_Window(window) {}
    void WaitForTurn(int item) {
        std::unique_lock<std::mutex> lock(m_Mutex);
        // With a window of 2 and nothing handed over, items 0 and 1 pass and item 2 waits until
        // the count is 1.
        m_Turn.wait(lock, [&] { return item < m_HandedOver + m_Window; });
    }
    void HandedOver(int count) {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // The count changes under the mutex so that a thread between its check and its sleep
            // cannot miss the change.
            m_HandedOver = count;
        }
        // Waiting threads may hold different items, so all are woken and each checks its own
        // condition again.
        m_Turn.notify_all();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Turn;
    const int m_Window;
    int m_HandedOver = 0;
};

} // namespace

TEST(VolumeParallel, AFailingSliceReachesTheCallerAfterEveryThreadStopped) {
    std::atomic<int> running{0};
    const auto work = [&](int item, int) {
        ++running;
        if (item == 5) {
            // The count goes down before the throw too; otherwise the failing item itself would
            // leave it at 1.
            --running;
            throw std::runtime_error("no memory for this slice");
        }
        --running;
    };
    EXPECT_THROW(VolumeParallel::For(200, work), std::runtime_error);
    // The work refers to locals of this test, so no worker may still be in it once For has thrown.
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
    // Here the hand-over fails and not the work. The exception has to wait until the workers have
    // left, as they use `running` by reference.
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
    // The item whose hand-over answers false is counted as well: items 0 to 8 answer true, item 9
    // answers false, which makes 10.
    EXPECT_EQ(count, 10);
    ASSERT_EQ(reported.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(reported[static_cast<size_t>(i)], i);
}

TEST(VolumeParallel, ALimitOfOneRunsEveryItemOnOneWorkerAndZeroLiftsIt) {
    // The limit holds for later loops too. The checks up to the reset are EXPECTs, which do not
    // return early, so the reset is always reached after a failed check.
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

TEST(VolumeParallel, EveryLoopRunsOnTheOnePoolOfThreads) {
    // A caller's thread besides the pool's: started per loop, threads would be counted anew each time.
    NoteThread();
    // Taken after the caller has been counted, so the difference holds only threads that joined
    // the loops.
    const int before = g_ThreadsSeen.load();
    for (int call = 0; call < 100; ++call) {
        VolumeParallel::For(64, [](int item, int) {
            NoteThread();
            Spin(item);
        });
        VolumeParallel::ForOrdered(
            64,
            [](int item, int) {
                NoteThread();
                Spin(item);
            },
            [](int) { return true; });
    }
    // An upper bound and not an equality: a pool thread may have been counted by then or may never
    // have got an item. Threads started for each of the 200 loops would soon exceed it.
    EXPECT_LE(g_ThreadsSeen.load() - before, VolumeParallel::PoolThreadCount());
}

TEST(VolumeParallel, NoTwoThreadsWorkAsTheSameWorkerAtOnce) {
    const int items = 2000;
    const int workers = VolumeParallel::WorkerCount(items);
    // Atomics cannot be copied or moved, which rules out a resizable vector, so the flags live in
    // a plain array and are set to false one by one before use.
    std::unique_ptr<std::atomic<bool>[]> busy(new std::atomic<bool>[static_cast<size_t>(workers)]);
    for (int w = 0; w < workers; ++w)
        busy[static_cast<size_t>(w)] = false;
    std::atomic<int> outOfRange{0}, shared{0};
    const auto work = [&](int item, int worker) {
        // An index out of range is counted and the item skipped, because it would reach outside
        // the array below.
        if (worker < 0 || worker >= workers) {
            ++outOfRange;
            return;
        }
        // exchange returns the old value, so true means that another thread is working under this
        // index at the same moment.
        if (busy[static_cast<size_t>(worker)].exchange(true))
            ++shared;
        Spin(item);
        busy[static_cast<size_t>(worker)] = false;
    };
    VolumeParallel::For(items, work);
    // The same flags serve the second loop, which works only because each item clears its flag at
    // the end.
    VolumeParallel::ForOrdered(items, work, [](int) { return true; });
    EXPECT_EQ(outOfRange.load(), 0);
    EXPECT_EQ(shared.load(), 0);
}

TEST(VolumeParallel, HandsEachItemOverInOrderOnlyOnceItsWorkIsDone) {
    const int items = 3000;
    std::unique_ptr<std::atomic<bool>[]> finished(new std::atomic<bool>[static_cast<size_t>(items)]);
    for (int i = 0; i < items; ++i)
        finished[static_cast<size_t>(i)] = false;
    std::vector<int> reported;
    int early = 0;
    const int count = VolumeParallel::ForOrdered(
        items,
        [&](int item, int) {
            Spin(item);
            // Set last, after the uneven work, so that a hand-over that came too soon finds it
            // still false.
            finished[static_cast<size_t>(item)] = true;
        },
        [&](int item) {
            if (!finished[static_cast<size_t>(item)])
                ++early;
            // A plain vector is enough because hand-overs follow one another and never overlap.
            reported.push_back(item);
            return true;
        });
    EXPECT_EQ(count, items);
    EXPECT_EQ(early, 0);
    ASSERT_EQ(reported.size(), static_cast<size_t>(items));
    for (int i = 0; i < items; ++i)
        ASSERT_EQ(reported[static_cast<size_t>(i)], i);
}

// The loop whose caller works too: each item handed over once, in order, on the caller's thread and
// only once its work is done; the caller's thread works items of its own; a hand-over answering false
// stops it, and one that throws reaches the caller once every worker left.
TEST(VolumeParallel, TheLoopWhoseCallerWorksHandsOverInOrderOnTheCallersThread) {
    const int items = 3000;
    std::unique_ptr<std::atomic<bool>[]> finished(new std::atomic<bool>[static_cast<size_t>(items)]);
    for (int i = 0; i < items; ++i)
        finished[static_cast<size_t>(i)] = false;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> byCaller{0};
    std::vector<int> reported;
    int early = 0, elsewhere = 0;
    const int count = VolumeParallel::ForOrderedByCaller(
        items,
        [&](int item, int worker) {
            Spin(item);
            // Long enough that the pool's threads cannot take every item while the caller starts them.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            // Both conditions matter: the caller has to work under index 0, not merely take part.
            if (worker == 0 && std::this_thread::get_id() == caller)
                ++byCaller;
            finished[static_cast<size_t>(item)] = true;
        },
        [&](int item) {
            if (!finished[static_cast<size_t>(item)])
                ++early;
            if (std::this_thread::get_id() != caller)
                ++elsewhere;
            reported.push_back(item);
            return true;
        });
    EXPECT_EQ(count, items);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_GT(byCaller.load(), 0) << "the caller's thread works as the pool's do";
    ASSERT_EQ(reported.size(), static_cast<size_t>(items));
    for (int i = 0; i < items; ++i)
        ASSERT_EQ(reported[static_cast<size_t>(i)], i);

    reported.clear();
    std::atomic<int> started{0};
    const int stopped = VolumeParallel::ForOrderedByCaller(
        items,
        [&](int item, int) {
            ++started;
            // Items from 10 on are slow, so the stop at item 9 comes long before the 3000 items
            // could all be started.
            if (item >= 10)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        },
        [&](int item) {
            reported.push_back(item);
            return item < 9;
        });
    // Items 0 to 9 were handed over; the one that answered false is included.
    EXPECT_EQ(stopped, 10);
    ASSERT_EQ(reported.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(reported[static_cast<size_t>(i)], i);
    EXPECT_LT(started.load(), items) << "no item is started once the hand-over said stop";

    std::atomic<int> running{0};
    EXPECT_THROW(VolumeParallel::ForOrderedByCaller(
                     items,
                     [&](int item, int) {
                         ++running;
                         Spin(item);
                         --running;
                     },
                     [](int item) -> bool {
                         if (item == 3)
                             throw std::runtime_error("report failed");
                         return true;
                     }),
                 std::runtime_error);
    // The exception from the hand-over of item 3 arrives only when no work callback is running any
    // more.
    EXPECT_EQ(running.load(), 0);
}

TEST(VolumeParallel, ALoopInsideTheWorkOfAnotherEnds) {
    // Every pool thread may be inside the outer loop when the inner loops start.
    for (const bool orderedInner : {false, true}) {
        SCOPED_TRACE(orderedInner ? "ordered inner loops" : "inner loops");
        std::atomic<int> total{0};
        // If an inner loop waited for a free pool thread, outer items could hold all of them and
        // wait for each other; the test would then hang instead of failing.
        VolumeParallel::For(64, [&](int, int) {
            const auto inner = [&](int item, int) {
                Spin(item);
                // Inner loops of several outer items run side by side, so the total is atomic: 64
                // outer items with 64 inner ones each give 4096.
                ++total;
            };
            if (orderedInner)
                VolumeParallel::ForOrdered(64, inner, [](int) { return true; });
            else
                VolumeParallel::For(64, inner);
        });
        EXPECT_EQ(total.load(), 64 * 64);
    }
}

TEST(VolumeParallel, ALoopInsideAHandOverEndsWhileTheWorkersWaitForThatHandOver) {
    // The outer loop's workers run at most two items ahead of its hand-over, and each hand-over runs
    // a loop of its own: the pool's threads wait for the hand-over, so the inner loop must get on
    // without them.
    const int items = 200;
    // Must outlive the loop, as the workers block on it inside their items.
    HandOverWindow window(2);
    std::atomic<int> innerItems{0};
    std::vector<int> reported;
    const int count = VolumeParallel::ForOrdered(
        items, [&](int item, int) { window.WaitForTurn(item); },
        [&](int item) {
            std::vector<int> order;
            VolumeParallel::ForOrdered(
                16, [&](int, int) { ++innerItems; },
                [&](int innerItem) {
                    order.push_back(innerItem);
                    return true;
                });
            EXPECT_EQ(order.size(), 16u);
            reported.push_back(item);
            // Comes after the inner loop on purpose: item + 2 can start only now, so workers may
            // well be blocked while the inner loop runs. Without this call the outer loop would
            // never get past item 1.
            window.HandedOver(item + 1);
            return true;
        });
    EXPECT_EQ(count, items);
    // 200 hand-overs with 16 inner items each make 3200.
    EXPECT_EQ(innerItems.load(), items * 16);
    ASSERT_EQ(reported.size(), static_cast<size_t>(items));
    for (int i = 0; i < items; ++i)
        ASSERT_EQ(reported[static_cast<size_t>(i)], i);
}

// What each worker of a loop did, as its leave sees it.
struct WorkerLog {
    // Guards the fields below while a loop runs, as workers report from different threads.
    std::mutex mutex;
    // The thread that last worked under each index; it means something only where the item count
    // is above 0.
    std::vector<std::thread::id> threads;
    std::vector<int> items;
    std::vector<int> leaves;
    bool workedAfterLeaving = false;
    bool leftOnAnotherThread = false;

    // One entry for each worker index, all zero at first. `workers` must be the count the loop
    // itself will use, because the indices are not checked.
    explicit WorkerLog(int workers) : threads(size_t(workers)), items(size_t(workers)), leaves(size_t(workers)) {}
    void Worked(int worker) {
        std::lock_guard<std::mutex> lock(mutex);
        threads[size_t(worker)] = std::this_thread::get_id();
        ++items[size_t(worker)];
        // Once true it stays true, so one late item among many is still seen in Check.
        workedAfterLeaving = workedAfterLeaving || leaves[size_t(worker)] != 0;
    }
    void Left(int worker) {
        std::lock_guard<std::mutex> lock(mutex);
        ++leaves[size_t(worker)];
        // A worker without items has no thread on record, so only those that worked are compared.
        leftOnAnotherThread = leftOnAnotherThread ||
                              (items[size_t(worker)] > 0 && threads[size_t(worker)] != std::this_thread::get_id());
    }
    // Every worker that worked left once, after its items, on its own thread (one that joined too late
    // for an item may leave too, once).
    void Check() {
        // Takes no lock, so it may be called only after the loop has returned and no worker
        // reports any more.
        EXPECT_FALSE(workedAfterLeaving);
        EXPECT_FALSE(leftOnAnotherThread);
        for (size_t w = 0; w < items.size(); ++w) {
            EXPECT_LE(leaves[w], 1) << "worker " << w;
            if (items[w] > 0) {
                EXPECT_EQ(leaves[w], 1) << "worker " << w;
            }
        }
        // Worker 0 must leave exactly once even if the others took every item.
        EXPECT_EQ(leaves[0], 1) << "the caller's thread";
    }
};

TEST(VolumeParallel, EachWorkerLeavesOnceOnItsThreadAfterItsLastItemInEveryKindOfLoop) {
    constexpr int Items = 200;
    for (int limit : {0, 1}) {
        VolumeParallel::SetWorkerLimit(limit);
        // Asked for after the limit is set, since the limit decides how many entries the logs
        // need: with a limit of 1 there is just one.
        const int workers = VolumeParallel::WorkerCount(Items);
        SCOPED_TRACE(limit == 1 ? "one worker" : "all workers");
        {
            // Each loop gets a log of its own, because leaves are counted from zero and a second
            // loop would make every worker appear to leave twice.
            WorkerLog log(workers);
            VolumeParallel::For(
                Items, [&](int item, int worker) { Spin(item), log.Worked(worker); },
                [&](int worker) { log.Left(worker); });
            log.Check();
        }
        {
            WorkerLog log(workers);
            VolumeParallel::ForOrdered(
                Items, [&](int item, int worker) { Spin(item), log.Worked(worker); }, [](int) { return true; },
                [&](int worker) { log.Left(worker); });
            log.Check();
        }
        {
            WorkerLog log(workers);
            VolumeParallel::ForOrderedByCaller(
                Items, [&](int item, int worker) { Spin(item), log.Worked(worker); }, [](int) { return true; },
                [&](int worker) { log.Left(worker); });
            log.Check();
        }
        // A loop that stops at a failing item still lets each of its workers leave.
        {
            WorkerLog log(workers);
            EXPECT_THROW(VolumeParallel::For(
                             Items,
                             [&](int item, int worker) {
                                 // Logged before the throw, so the worker that fails counts as
                                 // having worked and has to leave like the others.
                                 log.Worked(worker);
                                 if (item == 5)
                                     throw std::runtime_error("item 5");
                             },
                             [&](int worker) { log.Left(worker); }),
                         std::runtime_error);
            log.Check();
        }
    }
    // The last round leaves a limit of 1, which would keep later loops on a single worker.
    VolumeParallel::SetWorkerLimit(0);
}
