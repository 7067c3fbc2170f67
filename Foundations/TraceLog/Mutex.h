#pragma once

#include <mutex>

namespace Orvane {

// The re-entrant lock of the foundations: the thread that holds it may take it again.
class Mutex {
public:
    Mutex() = default;
    virtual ~Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    bool Lock() {
        m_Mutex.lock();
        return true;
    }
    bool Unlock() {
        m_Mutex.unlock();
        return true;
    }

private:
    std::recursive_mutex m_Mutex;
};

class ScopedLock {
public:
    explicit ScopedLock(Mutex* mutex) : m_Mutex(mutex) {
        if (m_Mutex)
            m_Mutex->Lock();
    }
    explicit ScopedLock(Mutex& mutex) : ScopedLock(&mutex) {}
    ~ScopedLock() {
        if (m_Mutex)
            m_Mutex->Unlock();
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    Mutex* m_Mutex;
};

} // namespace Orvane
