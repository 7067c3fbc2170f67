#include "Volume/VolumeParallel.h"

#include "Volume/VolumeWorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace VolumeParallel {

namespace {

std::atomic<int> g_WorkerLimit{0};

// One loop, shared by its caller's thread (worker 0) and the pool threads that join it (workers 1 and
// up). Items are taken in ascending order, one at a time. The pool may run a copy of the join after the
// loop ended (its state is shared for that), but never calls the work then: the caller closes the loop
// and waits for the threads inside it before it returns.
class Loop {
public:
    Loop(int items, const std::function<void(int, int)>& work, const Leave& leave, bool ordered)
        : m_Items(items), m_Work(&work), m_Leave(&leave), m_Complete(ordered ? static_cast<size_t>(items) : 0, 0) {}

    // A pool thread's part: the items it takes until none is left, or the loop stopped.
    void Join() {
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            if (m_Closed || m_Stop.load(std::memory_order_relaxed))
                return;
            ++m_Joined;
        }
        const int worker = m_NextWorker.fetch_add(1, std::memory_order_relaxed);
        Work(worker);
        Left(worker);
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            --m_Joined;
        }
        m_Changed.notify_one();
    }

    // Takes and works items as `worker` until none is left, the loop stopped or an item failed.
    void Work(int worker) {
        for (;;) {
            if (m_Stop.load(std::memory_order_relaxed))
                return;
            const int item = m_Next.fetch_add(1);
            if (item >= m_Items)
                return;
            if (!WorkOn(item, worker))
                return;
            if (!m_Complete.empty()) {
                {
                    std::lock_guard<std::mutex> guard(m_Lock);
                    m_Complete[static_cast<size_t>(item)] = 1;
                }
                m_Changed.notify_one();
            }
        }
    }

    // The ordered hand-over on the caller's thread; see ForOrdered.
    int HandOver(const std::function<bool(int)>& done) {
        int reported = 0;
        try {
            while (reported < m_Items) {
                bool untaken = false;
                {
                    std::unique_lock<std::mutex> guard(m_Lock);
                    // The next item is finished, or nobody took it yet: then the caller works it itself,
                    // so that the loop goes on when no pool thread is free. Only the next item: a later
                    // one could wait for the hand-over (a bounded look-ahead), which would be this thread.
                    m_Changed.wait(guard, [&] {
                        return m_Complete[static_cast<size_t>(reported)] != 0 || m_Failure ||
                               m_Next.load() == reported;
                    });
                    if (m_Failure)
                        break;
                    untaken = m_Complete[static_cast<size_t>(reported)] == 0;
                }
                if (untaken) {
                    int expected = reported;
                    if (!m_Next.compare_exchange_strong(expected, reported + 1))
                        continue;
                    (*m_Work)(reported, 0);
                }
                const bool goOn = done(reported);
                ++reported;
                if (!goOn)
                    break;
            }
        } catch (...) {
            Fail(std::current_exception());
        }
        return reported;
    }

    // The worker takes no further item; the caller's thread says so for worker 0.
    void Left(int worker) const {
        if (*m_Leave)
            (*m_Leave)(worker);
    }

    // No pool thread joins any more, and those inside have left; then the first failure, if any, is
    // thrown.
    void Close() {
        {
            std::unique_lock<std::mutex> guard(m_Lock);
            m_Closed = true;
            m_Stop = true;
            m_Changed.wait(guard, [&] { return m_Joined == 0; });
        }
        if (m_Failure)
            std::rethrow_exception(m_Failure);
    }

private:
    bool WorkOn(int item, int worker) {
        try {
            (*m_Work)(item, worker);
            return true;
        } catch (...) {
            Fail(std::current_exception());
            return false;
        }
    }

    // The first failure stops the loop; the caller gets it once every thread has left.
    void Fail(std::exception_ptr failure) {
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            if (!m_Failure)
                m_Failure = failure;
            m_Stop = true;
        }
        m_Changed.notify_one();
    }

    const int m_Items;
    const std::function<void(int, int)>* const m_Work;
    const Leave* const m_Leave;
    std::atomic<int> m_Next{0};
    std::atomic<int> m_NextWorker{1};
    std::atomic<bool> m_Stop{false};
    // Guards what follows; the caller is the only thread that waits on m_Changed.
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<char> m_Complete;
    std::exception_ptr m_Failure;
    int m_Joined = 0;
    bool m_Closed = false;
};

// The caller's thread leaves a loop it ran alone however the loop ends.
struct LeaveOnExit {
    const Leave& leave;
    ~LeaveOnExit() {
        if (leave)
            leave(0);
    }
};

// The loop shared with the pool, which runs its join on workers - 1 threads; null when the loop runs
// on its caller's thread alone.
std::shared_ptr<Loop> StartLoop(int items, int workers, const std::function<void(int, int)>& work,
                                const Leave& leave, bool ordered) {
    VolumeWorkerPool* pool = workers > 1 ? VolumeWorkerPool::Instance() : nullptr;
    if (pool == nullptr)
        return nullptr;
    auto loop = std::make_shared<Loop>(items, work, leave, ordered);
    pool->Post(std::make_shared<const std::function<void()>>([loop] { loop->Join(); }), workers - 1);
    return loop;
}

} // namespace

int WorkerCount(int items) {
    int cores = VolumeWorkerPool::AllowedProcessors();
    const int limit = g_WorkerLimit.load(std::memory_order_relaxed);
    if (limit > 0)
        cores = std::min(cores, limit);
    return std::max(1, std::min(items, cores));
}

void SetWorkerLimit(int limit) {
    g_WorkerLimit.store(std::max(0, limit), std::memory_order_relaxed);
}

int GetWorkerLimit() {
    return g_WorkerLimit.load(std::memory_order_relaxed);
}

int PoolThreadCount() {
    return VolumeWorkerPool::ThreadCount();
}

void For(int items, const std::function<void(int, int)>& work, const Leave& leave) {
    if (items <= 0)
        return;
    const std::shared_ptr<Loop> loop = StartLoop(items, WorkerCount(items), work, leave, false);
    if (!loop) {
        const LeaveOnExit left{leave};
        for (int i = 0; i < items; ++i)
            work(i, 0);
        return;
    }
    loop->Work(0);
    loop->Left(0);
    loop->Close();
}

int ForOrdered(int items, const std::function<void(int, int)>& work, const std::function<bool(int)>& done,
               const Leave& leave) {
    if (items <= 0)
        return 0;
    const std::shared_ptr<Loop> loop = StartLoop(items, WorkerCount(items), work, leave, true);
    if (!loop) {
        const LeaveOnExit left{leave};
        for (int i = 0; i < items; ++i) {
            work(i, 0);
            if (!done(i))
                return i + 1;
        }
        return items;
    }
    const int reported = loop->HandOver(done);
    loop->Left(0);
    loop->Close();
    return reported;
}

int ForOrderedByCaller(int items, const std::function<void(int, int)>& work, const std::function<bool(int)>& done,
                       const Leave& leave) {
    if (items <= 0)
        return 0;
    const std::unique_ptr<std::atomic<bool>[]> finished(new std::atomic<bool>[static_cast<size_t>(items)]);
    for (int i = 0; i < items; ++i)
        finished[static_cast<size_t>(i)].store(false, std::memory_order_relaxed);
    std::atomic<bool> stop{false};
    int reported = 0;
    bool goOn = true;
    // The caller's thread only: what is finished, in order from the first not handed over.
    const auto handOver = [&] {
        while (goOn && reported < items && finished[static_cast<size_t>(reported)].load(std::memory_order_acquire)) {
            goOn = done(reported);
            ++reported;
        }
        if (!goOn)
            stop.store(true, std::memory_order_relaxed);
    };
    For(items, [&](int item, int worker) {
        if (stop.load(std::memory_order_relaxed))
            return;
        work(item, worker);
        finished[static_cast<size_t>(item)].store(true, std::memory_order_release);
        if (worker == 0)
            handOver();
    }, leave);
    handOver();
    return reported;
}

} // namespace VolumeParallel
