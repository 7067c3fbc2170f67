#pragma once

#include <atomic>
#include <mutex>
#include <thread>

// The implant library's manager as the application shell uses it: whether its database must be
// converted before use, whether an update of the library is available, the background update thread,
// and the shut-down that stops that thread. The catalogue and its database come with the implant
// library; until then nothing needs converting and no update is ever found. A process-wide object made
// on first use, destroyed at the program's end. Start and shut-down on the GUI thread.
class CImplantManager {
public:
    static CImplantManager& GetInstance();
    ~CImplantManager();
    CImplantManager(const CImplantManager&) = delete;
    CImplantManager& operator=(const CImplantManager&) = delete;

    bool NeedsDatabaseConversion() const { return false; }
    bool IsUpdateAvailable() const { return m_UpdateAvailable.load(); }
    // Starts the background update check unless it runs already.
    void StartUpdateThread();
    bool IsUpdateThreadRunning() const;
    // How many update checks were started in this process.
    int GetUpdateStartCount() const { return m_Starts.load(); }
    // Stops and joins the update thread.
    void Shutdown();

private:
    CImplantManager() = default;

    mutable std::mutex m_Lock;
    std::thread m_Update;
    std::atomic<bool> m_Running{false};
    std::atomic<bool> m_UpdateAvailable{false};
    std::atomic<int> m_Starts{0};
};
