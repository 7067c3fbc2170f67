#pragma once

#include <string>

#include <sys/types.h>

namespace Platform::DiscBurner {

// The lock a copy job of ours holds while it runs: a write lock (fcntl) on the file "disc-burner.lock"
// of the user's run-time folder ($XDG_RUNTIME_DIR, else "/tmp/disc-burner-<user id>.lock"). The system
// drops it with the process, however that ends, and tells any other process which one holds it.
class JobLock {
public:
    JobLock();
    ~JobLock();
    JobLock(const JobLock&) = delete;
    JobLock& operator=(const JobLock&) = delete;

    // False when the lock file cannot be opened or is not the user's own regular file.
    bool IsOpen() const { return m_Descriptor >= 0; }
    const std::string& GetPath() const { return m_Path; }
    // Takes the lock for this process; false when another process holds it.
    bool Take();
    // The process that holds the lock; 0 when none does (or the lock file is not open).
    pid_t Holder() const;

private:
    std::string m_Path;
    int m_Descriptor = -1;
};

} // namespace Platform::DiscBurner
