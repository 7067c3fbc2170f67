#pragma once

#include "TraceLog/Mutex.h"
#include "TraceLog/TraceLogFormatter.h"

#include <deque>
#include <vector>

namespace Foundations::TraceLog {

class Outputter;

// The one trace manager of the process: owns the outputters and the history of ERROR records.
class Manager {
public:
    static constexpr size_t ErrorHistorySize = 10;

    // Created on first call; null once it has been destroyed at process exit.
    static Manager* Instance();

    virtual ~Manager();

    bool Log(const Formatter& record);
    // Takes ownership on success; a refused outputter (null, or its Open fails) stays with the caller.
    bool AddOutputter(Outputter* outputter);
    bool SetOutputter(Outputter* outputter);
    bool RemoveOutputters();
    unsigned GetOutputterCount();
    Outputter* GetOutputter(unsigned index);

    unsigned GetErrorCount();
    bool GetError(unsigned index, Formatter& record); // 0 is the newest
    void ClearErrors();

    Orvane::Mutex& GetLock() { return m_Lock; }

private:
    Manager() = default;

    std::vector<Outputter*> m_Outputters;
    Orvane::Mutex m_Lock;
    std::deque<Formatter> m_Errors;
};

// Holds the manager's lock for its lifetime.
class AutoLockLog {
public:
    explicit AutoLockLog(Manager* manager);
    virtual ~AutoLockLog();
    AutoLockLog(const AutoLockLog&) = delete;
    AutoLockLog& operator=(const AutoLockLog&) = delete;

private:
    Manager* m_Manager;
};

// Forwarders to the manager; with no manager they do nothing and answer false or 0.
bool AddOutputter(Outputter* outputter);
// Deletes an outputter that the manager refuses.
bool SetOutputter(Outputter* outputter);
bool RemoveOutputters();
unsigned GetOutputterCount();

} // namespace Foundations::TraceLog

namespace TraceLog = Foundations::TraceLog;
