/*
 * Runs at most one background update check at a time. One lock guards each start and join, and the
 * worker never takes it, so joining while holding it cannot deadlock.
 */
#include "App/Implants/CImplantManager.h"

CImplantManager& CImplantManager::GetInstance() {
    static CImplantManager manager;
    return manager;
}

CImplantManager::~CImplantManager() {
    Shutdown();
}

void CImplantManager::StartUpdateThread() {
    const std::lock_guard<std::mutex> guard(m_Lock);
    if (m_Running.load())
        return;
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // ends the program.
    if (m_Update.joinable())
        m_Update.join();
    ++m_Starts;
    // Set before the thread exists: set afterwards, it could overwrite the worker's closing false
    // and block later starts.
    m_Running = true;
    m_Update = std::thread([this] {
        // No update server is known to the program yet: the check finds nothing.
        m_UpdateAvailable = false;
        m_Running = false;
    });
}

bool CImplantManager::IsUpdateThreadRunning() const {
    return m_Running.load();
}

void CImplantManager::Shutdown() {
    const std::lock_guard<std::mutex> guard(m_Lock);
    if (m_Update.joinable())
        m_Update.join();
}
