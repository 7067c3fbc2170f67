#pragma once

#include "FileUtils/LogEntry.h"

namespace Foundations::TraceLog {

// The second logging interface of the system, beside the trace log: entries with a severity,
// written with a verbosity (DefaultVerbosity: the severity's default).
class ILogger {
public:
    virtual void Critical(const LogEntry& entry, int32_t verbosity) = 0;
    virtual void Critical(const LogEntry& entry) = 0;
    virtual void Error(const LogEntry& entry, int32_t verbosity) = 0;
    virtual void Error(const LogEntry& entry) = 0;
    virtual void Warning(const LogEntry& entry, int32_t verbosity) = 0;
    virtual void Warning(const LogEntry& entry) = 0;
    virtual void Information(const LogEntry& entry, int32_t verbosity) = 0;
    virtual void Information(const LogEntry& entry) = 0;
    virtual void Verbose(const LogEntry& entry, int32_t verbosity) = 0;
    virtual void Verbose(const LogEntry& entry) = 0;
    virtual ~ILogger() = default;
    virtual void Write(const LogEntry& entry, int32_t verbosity) = 0;

    void Write(const LogEntry& entry) { Write(entry, DefaultVerbosity); }
};

} // namespace Foundations::TraceLog
