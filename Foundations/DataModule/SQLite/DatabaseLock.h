#pragma once

namespace Orvane::DataModule::SQLiteModule {

class DatabaseMutex;

// Holds a Database's pool lock for a scope; does nothing for a Database made without one.
class DatabaseLock {
public:
    DatabaseLock(DatabaseMutex* mutex, bool use);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

private:
    DatabaseMutex* m_Mutex;
};

} // namespace Orvane::DataModule::SQLiteModule
