#pragma once

#include "TraceLog/Mutex.h"
#include "TraceLog/TraceLogFormatter.h"

#include <string>

namespace Foundations::TraceLog {

// Where trace records go. Each outputter has its own re-entrant lock, always taken after the
// manager's.
class Outputter {
public:
    virtual ~Outputter() = default;
    virtual bool Output(const Formatter& record) = 0;
    virtual bool Open() = 0;
    virtual bool Close() = 0;
    virtual bool IsOpen() = 0;
    virtual bool Write(const std::string& text) = 0;
    virtual bool Lock() { return m_Lock.Lock(); }
    virtual bool Unlock() { return m_Lock.Unlock(); }

private:
    Orvane::Mutex m_Lock;
};

// Holds an outputter's lock for its lifetime.
class CAutoLockOutput {
public:
    explicit CAutoLockOutput(Outputter* outputter);
    virtual ~CAutoLockOutput();
    CAutoLockOutput(const CAutoLockOutput&) = delete;
    CAutoLockOutput& operator=(const CAutoLockOutput&) = delete;

private:
    Outputter* m_Outputter;
};

} // namespace Foundations::TraceLog

namespace TraceLog = Foundations::TraceLog;
