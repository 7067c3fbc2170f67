#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The process's one set of worker threads for the volume loops (VolumeParallel): started on first use
// and joined when the process exits, so that a loop costs no thread start. The pool only runs what it
// is given; a loop that waits for its work must be able to finish it on its own thread, since the
// pool's threads may all be busy with other loops, or with the very loop that waits.
class VolumeWorkerPool {
public:
    // The pool, started by the first call; null once the process is exiting and the pool has gone.
    static VolumeWorkerPool* Instance();
    // The processors the process may run on (its CPU affinity, read at the first call), at least
    // one: a program started on some of the machine's cores (taskset, a container's share) runs no
    // more threads than it has processors.
    static int AllowedProcessors();
    // The threads the pool has or will have: one per allowed processor but one, at least one (fewer
    // where the system refuses more).
    static int ThreadCount();

    ~VolumeWorkerPool();
    VolumeWorkerPool(const VolumeWorkerPool&) = delete;
    VolumeWorkerPool& operator=(const VolumeWorkerPool&) = delete;

    // Runs the task on `copies` of the pool's threads, once on each, as they come free. The task must
    // not throw. From any thread.
    void Post(std::shared_ptr<const std::function<void()>> task, int copies);

private:
    struct Entry {
        std::shared_ptr<const std::function<void()>> task;
        int copies;
    };

    explicit VolumeWorkerPool(int threads);
    void Serve();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Entry> m_Queue;
    bool m_Stopping = false;
    std::vector<std::thread> m_Threads;
};
