#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace VolumeParallel {

namespace {
std::atomic<int> g_WorkerLimit{0};
} // namespace

int WorkerCount(int items) {
    int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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

void For(int items, const std::function<void(int, int)>& work) {
    ForOrdered(items, work, [](int) { return true; });
}

int ForOrdered(int items, const std::function<void(int, int)>& work, const std::function<bool(int)>& done) {
    if (items <= 0)
        return 0;
    const int workers = WorkerCount(items);
    if (workers == 1) {
        for (int i = 0; i < items; ++i) {
            work(i, 0);
            if (!done(i))
                return i + 1;
        }
        return items;
    }

    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::condition_variable finished;
    std::vector<char> complete(static_cast<size_t>(items), 0);
    // The first exception of any thread: the others stop, all are joined, and the caller gets it.
    std::exception_ptr failure;

    auto run = [&](int worker) {
        for (;;) {
            if (stop.load(std::memory_order_relaxed))
                return;
            const int item = next.fetch_add(1);
            if (item >= items)
                return;
            try {
                work(item, worker);
            } catch (...) {
                {
                    std::lock_guard<std::mutex> guard(lock);
                    if (!failure)
                        failure = std::current_exception();
                }
                stop = true;
                finished.notify_one();
                return;
            }
            {
                std::lock_guard<std::mutex> guard(lock);
                complete[static_cast<size_t>(item)] = 1;
            }
            finished.notify_one();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(workers));
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(run, w);

    int reported = 0;
    try {
        while (reported < items) {
            {
                std::unique_lock<std::mutex> guard(lock);
                finished.wait(guard, [&] { return complete[static_cast<size_t>(reported)] != 0 || failure; });
                if (failure)
                    break;
            }
            const bool goOn = done(reported);
            ++reported;
            if (!goOn) {
                stop = true;
                break;
            }
        }
    } catch (...) {
        failure = std::current_exception();
        stop = true;
    }
    for (std::thread& t : threads)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
    return reported;
}

} // namespace VolumeParallel
