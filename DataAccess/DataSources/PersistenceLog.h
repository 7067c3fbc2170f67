#pragma once

#include <cstdint>
#include <memory>

namespace Foundations::TraceLog {
class ILogger;
}

namespace IOWrapper {

// The data sources' log: one process-wide holder of the application's logger. Lines go out with source
// "PERSISTENCE"; without a logger nothing is written.
class PersistenceLog {
public:
    static PersistenceLog& Instance();
    // Deletes the holder (the logger is detached); the next Instance makes an empty one.
    static void Release();

    void SetLogger(Foundations::TraceLog::ILogger* logger) { m_Logger = logger; }
    Foundations::TraceLog::ILogger* GetLogger() const { return m_Logger; }

    // Severities: 0 critical, 1 error, 2 warning, 3 information. The message is cut to 2047 bytes.
    void Print(int32_t severity, const char* format, ...) __attribute__((format(printf, 3, 4)));

    // For an outcome line whose format begins with "%s" followed by "uccessfull": "S" and severity 3 on
    // success, "Uns" and severity 1 on failure.
    static const char* Outcome(bool success) { return success ? "S" : "Uns"; }
    static int32_t OutcomeSeverity(bool success) { return success ? 3 : 1; }

private:
    PersistenceLog() = default;
    Foundations::TraceLog::ILogger* m_Logger = nullptr;

    static std::unique_ptr<PersistenceLog>& Holder();
};

// Short form for the outcome lines: Print(OutcomeSeverity(ok), format, Outcome(ok), ...).
#define IOWRAPPER_LOG_OUTCOME(ok, format, ...)                                                                       \
    ::IOWrapper::PersistenceLog::Instance().Print(::IOWrapper::PersistenceLog::OutcomeSeverity(ok), format,          \
                                                  ::IOWrapper::PersistenceLog::Outcome(ok), ##__VA_ARGS__)

} // namespace IOWrapper
