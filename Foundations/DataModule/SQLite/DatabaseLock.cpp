#include "SQLite/DatabaseLock.h"

#include "SQLite/DatabaseMutex.h"

namespace Orvane::DataModule::SQLiteModule {

DatabaseLock::DatabaseLock(DatabaseMutex* mutex, bool use) : m_Mutex(use ? mutex : nullptr) {
    if (m_Mutex != nullptr) {
        m_Mutex->Lock();
    }
}

DatabaseLock::~DatabaseLock() {
    if (m_Mutex != nullptr) {
        m_Mutex->Unlock();
    }
}

} // namespace Orvane::DataModule::SQLiteModule
