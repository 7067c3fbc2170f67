#pragma once

#include "App/Gallery/FilenamesQueue.h"

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Gallery::Core {

class LoaderNotificationHandler;
class LoadingThread;

// The process-wide owner of at most three loading threads. Each thread takes the queue's next waiting
// file, loads it and reports to the registered handler; it ends when stopped or when the file it loads
// is cancelled. The manager joins every thread it started: a stop returns only once each has ended, and
// no thread exists while no handler is registered. Its calls come from the GUI thread.
class ThreadsManager {
public:
    static ThreadsManager& GetInstance();
    ~ThreadsManager();

    static constexpr int MaxThreads = 3;

    // A different handler (or none) stops every thread first.
    void SetHandler(LoaderNotificationHandler* handler);
    void ClearHandler();
    LoaderNotificationHandler* GetHandler() const;

    // Starts threads up to the maximum; none without a handler. The number started.
    int StartThreads();
    void StopAll();
    void PauseAll();
    void ResumeAll();
    // Threads that have not ended.
    int GetThreadCount();

private:
    friend class LoadingThread;
    ThreadsManager() = default;
    void ReapEnded(std::unique_lock<std::mutex>& lock);
    // For the threads: false when stopping; waits while paused.
    bool WaitWhilePaused();
    void Sleep(int milliseconds);

    mutable std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::list<std::unique_ptr<LoadingThread>> m_Threads;
    LoaderNotificationHandler* m_Handler = nullptr;
    bool m_Stopping = false;
    bool m_Paused = false;
};

// The calls by which the gallery drives its loading, on the GUI thread.
void RegisterHandler(LoaderNotificationHandler* handler);
void UnregisterHandler();
void AddFiles(const std::vector<std::string>& paths, const std::vector<FileKind>& kinds);
void AddFiles(const std::vector<std::string>& paths, const std::vector<std::string>& overlayPaths,
              const std::vector<FileKind>& kinds);
void ReloadFiles(const std::vector<std::string>& paths, const std::vector<std::string>& overlayPaths);
void CancelFile(const std::string& path);
void CancelAll();
void StartThreads();
void PauseThreads();
void ResumeThreads();
// Stops and joins every thread, then cancels every entry.
void StopThreads();

} // namespace Gallery::Core
