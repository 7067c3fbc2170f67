/*
 * Runs a small set of worker threads that take entries from the shared FilenamesQueue, load each
 * through a loader made for its kind and mark it loaded or failed in the queue. The free functions
 * at the end change the queue, steer the manager, or do both. m_Lock guards the thread list, the
 * handler and the two flags, while m_Wake tells waiting threads of stops, resumes and new work. A
 * handler has to be registered before threads can start. Threads are joined with m_Lock released,
 * because they take it themselves in WaitWhilePaused and Sleep.
 */
#include "App/Gallery/ThreadsManager.h"

#include "App/Gallery/Loader.h"
#include "App/Gallery/LoaderEvent.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Gallery::Core {

// One loading thread: loops over the queue until stopped or until the file it loads is cancelled.
class LoadingThread : public ILoaderAborter {
public:
    LoadingThread(ThreadsManager& manager, LoaderNotificationHandler* handler) : m_Manager(manager), m_Handler(handler) {
        // Started in the constructor body, when the members that Entry uses are already
        // initialised.
        m_Thread = std::thread([this]() { Entry(); });
    }
    ~LoadingThread() override {
        if (m_Thread.joinable())
            m_Thread.join();
    }
    bool HasEnded() const { return m_Ended.load(); }
    void Join() {
        if (m_Thread.joinable())
            m_Thread.join();
    }

    // Entry calls this between files, and the loader receives this object as its aborter. A pause
    // holds the thread here until it is resumed, and a stop ends that wait. When the loop in Entry
    // sees a cancelled path, the whole thread ends, not just that load; a later StartThreads fills
    // the free place.
    bool MustAbort() override {
        if (!m_Manager.WaitWhilePaused())
            return true;
        return FilenamesQueue::GetInstance().IsCancelled(m_Path);
    }

private:
    void Entry() {
        FilenamesQueue& queue = FilenamesQueue::GetInstance();
        while (!MustAbort()) {
            QueueEntry entry;
            if (queue.TakeNext(entry)) {
                m_Path = entry.thumbnail->GetPath();
                if (LoadEntry(entry))
                    queue.SetLoaded(m_Path);
                else
                    queue.SetFailed(m_Path);
            } else {
                m_Path.clear();
                m_Manager.Sleep(1000);
            }
        }
        // Set last, so ReapEnded joins only threads that have no work left.
        m_Ended = true;
    }

    bool LoadEntry(const QueueEntry& entry) {
        if (!entry.thumbnail)
            return false;
        std::shared_ptr<Loader> loader = CreateLoader(entry.thumbnail->GetKind());
        if (!loader)
            return false;
        loader->SetAborter(this);
        loader->SetHandler(m_Handler);
        return loader->Load(entry.thumbnail);
    }

    ThreadsManager& m_Manager;
    // The handler registered when the thread started: the manager stops every thread before another
    // one is registered.
    LoaderNotificationHandler* m_Handler;
    std::string m_Path; // this thread's own; empty while idle
    std::atomic<bool> m_Ended{false};
    std::thread m_Thread;
};

ThreadsManager& ThreadsManager::GetInstance() {
    // The queue is made first so that it outlives the manager, whose end joins threads that use it.
    FilenamesQueue::GetInstance();
    static ThreadsManager manager;
    return manager;
}

ThreadsManager::~ThreadsManager() {
    StopAll();
}

void ThreadsManager::SetHandler(LoaderNotificationHandler* handler) {
    if (handler == GetHandler())
        return;
    // Running threads hold the old handler as a raw pointer, so they are joined before it is
    // replaced. StopAll locks m_Lock itself and the mutex is not recursive, so this call has to
    // come before the guard.
    StopAll();
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Handler = handler;
}

void ThreadsManager::ClearHandler() {
    if (GetHandler() == nullptr)
        return;
    StopAll();
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Handler = nullptr;
}

LoaderNotificationHandler* ThreadsManager::GetHandler() const {
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Handler;
}

// Expects the lock held and returns with it held, but releases it in between. Callers therefore
// read the handler and the thread list only after this call.
void ThreadsManager::ReapEnded(std::unique_lock<std::mutex>& lock) {
    std::list<std::unique_ptr<LoadingThread>> ended;
    for (auto it = m_Threads.begin(); it != m_Threads.end();) {
        if ((*it)->HasEnded()) {
            ended.push_back(std::move(*it));
            it = m_Threads.erase(it);
        } else {
            ++it;
        }
    }
    lock.unlock();
    ended.clear(); // joins, without the lock the threads may still need
    lock.lock();
}

int ThreadsManager::StartThreads() {
    std::unique_lock<std::mutex> lock(m_Lock);
    ReapEnded(lock);
    int started = 0;
    if (m_Handler == nullptr)
        return 0;
    // With one thread still running, two are started and 2 is returned. A new thread's first step
    // is WaitWhilePaused, which cannot pass until this call releases m_Lock.
    while (static_cast<int>(m_Threads.size()) < MaxThreads) {
        m_Threads.push_back(std::make_unique<LoadingThread>(*this, m_Handler));
        ++started;
    }
    m_Wake.notify_all(); // idle threads look at the queue at once
    return started;
}

void ThreadsManager::StopAll() {
    std::list<std::unique_ptr<LoadingThread>> threads;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        // m_Stopping stays set until the last thread is joined, then is cleared so that later
        // threads can run. m_Paused is left as it is: threads started after a stop during a pause
        // wait for ResumeAll.
        m_Stopping = true;
        threads.swap(m_Threads);
    }
    m_Wake.notify_all();
    for (auto& thread : threads)
        thread->Join();
    threads.clear();
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Stopping = false;
}

void ThreadsManager::PauseAll() {
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Paused = true;
}

void ThreadsManager::ResumeAll() {
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Paused = false;
    }
    m_Wake.notify_all();
}

int ThreadsManager::GetThreadCount() {
    std::unique_lock<std::mutex> lock(m_Lock);
    ReapEnded(lock);
    return static_cast<int>(m_Threads.size());
}

bool ThreadsManager::WaitWhilePaused() {
    std::unique_lock<std::mutex> lock(m_Lock);
    // Without m_Stopping in the condition, StopAll would wait forever to join a paused thread.
    m_Wake.wait(lock, [this]() { return m_Stopping || !m_Paused; });
    return !m_Stopping;
}

void ThreadsManager::Sleep(int milliseconds) {
    std::unique_lock<std::mutex> lock(m_Lock);
    // There is no condition to check: after a notification, a spurious wake-up or the timeout,
    // Entry just looks at its state and the queue again. The timeout also limits the delay when a
    // notification came just before this wait began.
    m_Wake.wait_for(lock, std::chrono::milliseconds(milliseconds));
}

void RegisterHandler(LoaderNotificationHandler* handler) {
    ThreadsManager::GetInstance().SetHandler(handler);
}

void UnregisterHandler() {
    ThreadsManager::GetInstance().ClearHandler();
}

void AddFiles(const std::vector<std::string>& paths, const std::vector<FileKind>& kinds) {
    // The shortest list sets the count: five paths with three kinds queue the first three files.
    for (std::size_t i = 0; i < paths.size() && i < kinds.size(); ++i)
        FilenamesQueue::GetInstance().Add(paths[i], std::string(), kinds[i]);
    StartThreads();
}

void AddFiles(const std::vector<std::string>& paths, const std::vector<std::string>& overlayPaths,
              const std::vector<FileKind>& kinds) {
    for (std::size_t i = 0; i < paths.size() && i < overlayPaths.size() && i < kinds.size(); ++i)
        FilenamesQueue::GetInstance().Add(paths[i], overlayPaths[i], kinds[i]);
    StartThreads();
}

void ReloadFiles(const std::vector<std::string>& paths, const std::vector<std::string>& overlayPaths) {
    for (std::size_t i = 0; i < paths.size() && i < overlayPaths.size(); ++i)
        FilenamesQueue::GetInstance().Reload(paths[i], overlayPaths[i]);
    StartThreads();
}

void CancelFile(const std::string& path) {
    FilenamesQueue::GetInstance().Cancel(path);
}

void CancelAll() {
    FilenamesQueue::GetInstance().CancelAll();
}

void StartThreads() {
    ThreadsManager::GetInstance().StartThreads();
}

void PauseThreads() {
    ThreadsManager::GetInstance().PauseAll();
}

void ResumeThreads() {
    ThreadsManager::GetInstance().ResumeAll();
}

void StopThreads() {
    // Joining first means that no loading thread is at work while the entries are cancelled. The
    // handler stays registered, so StartThreads can start threads again.
    ThreadsManager::GetInstance().StopAll();
    FilenamesQueue::GetInstance().CancelAll();
}

} // namespace Gallery::Core
