#pragma once

#include <mutex>

namespace Orvane::DataModule::SQLiteModule {

// The lock a caller may give a Database so that queries on several threads take and give back
// pooled connections one at a time. Owned by the caller; it must outlive the Database.
class DatabaseMutex {
public:
    DatabaseMutex() = default;
    DatabaseMutex(const DatabaseMutex&) = delete;
    DatabaseMutex& operator=(const DatabaseMutex&) = delete;

    void Lock() { m_Mutex.lock(); }
    void Unlock() { m_Mutex.unlock(); }

private:
    std::recursive_mutex m_Mutex;
};

} // namespace Orvane::DataModule::SQLiteModule
