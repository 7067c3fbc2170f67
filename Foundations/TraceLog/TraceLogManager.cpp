/*
 * Hands records to the installed outputters and keeps the newest errors, all under one lock. The
 * manager is a function-local static built by the first Instance call, and a separate flag makes
 * later calls answer null once its destruction has begun. SetOutputter calls RemoveOutputters and
 * AddOutputter while it holds the lock itself, so the lock must be one that its owner can take
 * again.
 */
#include "TraceLog/TraceLogManager.h"

#include "TraceLog/Outputter.h"

#include <atomic>

namespace Foundations::TraceLog {
namespace {
std::atomic<bool> g_ManagerGone{false};
}

Manager* Manager::Instance() {
    if (g_ManagerGone.load())
        return nullptr;
    static Manager manager;
    return g_ManagerGone.load() ? nullptr : &manager;
}

Manager::~Manager() {
    // Set before the outputters are closed and deleted, so code that asks for the manager
    // meanwhile gets null rather than a half-destroyed object.
    g_ManagerGone.store(true);
    RemoveOutputters();
}

bool Manager::Log(const Formatter& record) {
    Orvane::ScopedLock lock(m_Lock);
    bool result = true;
    if (IsLogged(record.GetModule(), record.GetLevel())) {
        // A failing outputter does not stop the loop: the others still get the record, and the
        // result tells that one failed.
        for (Outputter* outputter : m_Outputters)
            if (!outputter->Output(record))
                result = false;
    }
    // Outside the filter, so a disabled error is still remembered. The level must equal
    // LevelError; a combination such as 6 is not stored.
    if (record.GetLevel() == LevelError) {
        m_Errors.push_front(record);
        if (m_Errors.size() > ErrorHistorySize)
            m_Errors.pop_back();
    }
    return result;
}

bool Manager::AddOutputter(Outputter* outputter) {
    Orvane::ScopedLock lock(m_Lock);
    if (!outputter || !outputter->Open())
        return false;
    m_Outputters.push_back(outputter);
    return true;
}

bool Manager::SetOutputter(Outputter* outputter) {
    Orvane::ScopedLock lock(m_Lock);
    // The old outputters are gone before the new one is tried, so a refusal leaves none installed.
    RemoveOutputters();
    return AddOutputter(outputter);
}

bool Manager::RemoveOutputters() {
    Orvane::ScopedLock lock(m_Lock);
    bool result = true;
    for (Outputter* outputter : m_Outputters) {
        if (!outputter->Close())
            result = false;
        delete outputter;
    }
    m_Outputters.clear();
    return result;
}

unsigned Manager::GetOutputterCount() {
    Orvane::ScopedLock lock(m_Lock);
    return static_cast<unsigned>(m_Outputters.size());
}

Outputter* Manager::GetOutputter(unsigned index) {
    Orvane::ScopedLock lock(m_Lock);
    return index < m_Outputters.size() ? m_Outputters[index] : nullptr;
}

unsigned Manager::GetErrorCount() {
    Orvane::ScopedLock lock(m_Lock);
    return static_cast<unsigned>(m_Errors.size());
}

bool Manager::GetError(unsigned index, Formatter& record) {
    Orvane::ScopedLock lock(m_Lock);
    if (index >= m_Errors.size())
        return false;
    record = m_Errors[index];
    return true;
}

void Manager::ClearErrors() {
    Orvane::ScopedLock lock(m_Lock);
    m_Errors.clear();
}

AutoLockLog::AutoLockLog(Manager* manager) : m_Manager(manager) {
    if (m_Manager)
        m_Manager->GetLock().Lock();
}

AutoLockLog::~AutoLockLog() {
    if (m_Manager)
        m_Manager->GetLock().Unlock();
}

bool AddOutputter(Outputter* outputter) {
    Manager* manager = Manager::Instance();
    return manager && manager->AddOutputter(outputter);
}

bool SetOutputter(Outputter* outputter) {
    Manager* manager = Manager::Instance();
    if (!manager)
        return false;
    if (manager->SetOutputter(outputter))
        return true;
    delete outputter;
    return false;
}

bool RemoveOutputters() {
    Manager* manager = Manager::Instance();
    return manager && manager->RemoveOutputters();
}

unsigned GetOutputterCount() {
    Manager* manager = Manager::Instance();
    return manager ? manager->GetOutputterCount() : 0;
}

} // namespace Foundations::TraceLog
