#include "Volume/VolumeWorkerPool.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#include <sched.h>

namespace {
// Set when the pool goes at exit: a loop started after that (by another object's destructor) runs on
// its caller's thread alone.
std::atomic<bool> g_PoolGone{false};
} // namespace

VolumeWorkerPool* VolumeWorkerPool::Instance() {
    if (g_PoolGone.load(std::memory_order_acquire))
        return nullptr;
    static VolumeWorkerPool pool(ThreadCount());
    return &pool;
}

int VolumeWorkerPool::AllowedProcessors() {
    // Read once, with the pool: the pool's size and the loops' worker counts must agree.
    static const int allowed = [] {
        // A set large enough for any machine's processors.
        const int most = std::max(1024, static_cast<int>(std::thread::hardware_concurrency()));
        cpu_set_t* set = CPU_ALLOC(static_cast<size_t>(most));
        const size_t size = CPU_ALLOC_SIZE(static_cast<size_t>(most));
        int count = 0;
        if (set != nullptr && sched_getaffinity(0, size, set) == 0)
            count = CPU_COUNT_S(size, set);
        if (set != nullptr)
            CPU_FREE(set);
        return count > 0 ? count : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }();
    return allowed;
}

int VolumeWorkerPool::ThreadCount() {
    // The thread that runs a loop works in it too: with it, one thread per processor.
    return std::max(1, AllowedProcessors() - 1);
}

VolumeWorkerPool::VolumeWorkerPool(int threads) {
    m_Threads.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i) {
        // Where the system gives fewer threads, the pool makes do with those: loops never need it to end.
        try {
            m_Threads.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

VolumeWorkerPool::~VolumeWorkerPool() {
    g_PoolGone.store(true, std::memory_order_release);
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
}

void VolumeWorkerPool::Post(std::shared_ptr<const std::function<void()>> task, int copies) {
    if (copies <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Queue.push_back({std::move(task), copies});
    }
    for (int i = 0; i < copies; ++i)
        m_Wake.notify_one();
}

void VolumeWorkerPool::Serve() {
    for (;;) {
        std::shared_ptr<const std::function<void()>> task;
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            // Tasks still waiting at exit are dropped: a loop never needs the pool to end, its caller's
            // thread does what no pool thread took.
            if (m_Stopping)
                return;
            Entry& entry = m_Queue.front();
            task = entry.task;
            if (--entry.copies == 0)
                m_Queue.pop_front();
        }
        (*task)();
    }
}
